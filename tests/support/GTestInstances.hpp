#pragma once
// gtest's value printer and comparison helpers for the standard types the tests compare most,
// compiled once in support/GTestInstances.cpp instead of again in every test file that fails an
// expectation on them: with the sanitizers each copy is some 12 KB of code, and together they
// were a fifth of what the test files compiled. Every test binary gets this header with its
// precompiled header (cmake/Modules.cmake).
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

// The list is written once and expanded twice: as declarations here, as definitions there.
#define LANTROVE_GTEST_INSTANCES(X)                                                                                  \
    X std::string testing::PrintToString<int>(const int&);                                                           \
    X std::string testing::PrintToString<unsigned>(const unsigned&);                                                 \
    X std::string testing::PrintToString<long>(const long&);                                                         \
    X std::string testing::PrintToString<unsigned long>(const unsigned long&);                                       \
    X std::string testing::PrintToString<long long>(const long long&);                                               \
    X std::string testing::PrintToString<bool>(const bool&);                                                         \
    X std::string testing::PrintToString<float>(const float&);                                                       \
    X std::string testing::PrintToString<double>(const double&);                                                     \
    X std::string testing::PrintToString<char16_t>(const char16_t&);                                                 \
    X std::string testing::PrintToString<const char*>(const char* const&);                                           \
    X std::string testing::PrintToString<const char16_t*>(const char16_t* const&);                                   \
    X std::string testing::PrintToString<const void*>(const void* const&);                                           \
    X std::string testing::PrintToString<std::nullptr_t>(const std::nullptr_t&);                                     \
    X std::string testing::PrintToString<std::string>(const std::string&);                                           \
    X std::string testing::PrintToString<std::u16string>(const std::u16string&);                                     \
    X std::string testing::PrintToString<std::vector<int>>(const std::vector<int>&);                                 \
    X std::string testing::PrintToString<std::vector<std::string>>(const std::vector<std::string>&);                 \
    X testing::AssertionResult testing::internal::CmpHelperFloatingPointEQ<float>(const char*, const char*, float,   \
                                                                                  float);                            \
    X testing::AssertionResult testing::internal::CmpHelperFloatingPointEQ<double>(const char*, const char*, double, \
                                                                                   double);                          \
    X testing::AssertionResult testing::internal::CmpHelperOpFailure<int, int>(const char*, const char*, const int&, \
                                                                               const int&, const char*);             \
    X testing::AssertionResult testing::internal::CmpHelperOpFailure<float, float>(                                  \
            const char*, const char*, const float&, const float&, const char*);                                      \
    X testing::AssertionResult testing::internal::CmpHelperOpFailure<unsigned long, unsigned long>(                  \
            const char*, const char*, const unsigned long&, const unsigned long&, const char*);

LANTROVE_GTEST_INSTANCES(extern template)
