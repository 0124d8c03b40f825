/*
 * Each class describes one server action through the virtual methods of BaseRequest: the action's
 * path, the HTTP method and the form parameters, built on demand from values fixed in the
 * constructor. The exception is the special code, which the session requests receive later through
 * SetSpecialCode. The base class and marker interface chosen here also steer the queue:
 * BaseSessionRequest makes a request depend on a profile, and IMultipleRequest lets several of one
 * class wait together.
 */
#pragma once
// The requests of the game server client, one class per action:
//   CreateProfileRequest  POST create               platform          -> the new special code
//   AuthRequest           GET  oauth/<social>       token             -> the linked profile's code
//   LinkRequest           POST link/<social>        scode, token
//   GetDataRequest        GET  data                 scode             -> the stored short data text
//   SetDataRequest        POST data                 scode, data
//   SetScoreRequest       POST <locale>/score       scode, score
//   ScoreCountRequest     GET  <locale>/score_count min_score         (may be queued several times)
//   ScoreListRequest      GET  score_list/<social>  ids (one per user, in order)
//   CrossPromoRequest     GET  icon/<locale>        (cross-promotion service) -> the icon object
#include "game/online/network/server/request/BaseRequest.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Lantrove::Environment::Network::Server::Request {

// Not a session request: it is what obtains the special code, so it must be able to go out while
// the player has none.
class CreateProfileRequest final : public BaseRequest {
public:
    explicit CreateProfileRequest(std::string platform) : _platform(std::move(platform)) {}
    std::string Action() const override { return "create"; }
    MethodEnum Method() const override { return MethodEnum::Post; }
    RequestParams Params() const override { return {{"platform", _platform}}; }

private:
    std::string _platform;
};

// Carries only the token, since its answer is what supplies a profile's code. Here the platform is
// a part of the path, not a parameter as in CreateProfileRequest.
class AuthRequest final : public BaseRequest {
public:
    static constexpr int ERROR_NOT_LINKED = 7;
    AuthRequest(std::string platform, std::string token) : _platform(std::move(platform)), _token(std::move(token)) {}
    std::string Action() const override { return "oauth/" + _platform; }
    MethodEnum Method() const override { return MethodEnum::Get; }
    RequestParams Params() const override { return {{"token", _token}}; }

private:
    std::string _platform;
    std::string _token;
};

// Ties the token to the player's own profile, so unlike AuthRequest it needs the special code as
// well.
class LinkRequest final : public BaseSessionRequest {
public:
    static constexpr int ERROR_ALREADY_LINKED = 4;
    LinkRequest(std::string platform, std::string token) : _platform(std::move(platform)), _token(std::move(token)) {}
    std::string Action() const override { return "link/" + _platform; }
    MethodEnum Method() const override { return MethodEnum::Post; }
    RequestParams Params() const override {
        // This override replaces the base's list, so it starts from it; otherwise "scode" would be
        // lost. With code "a1" and token "t" the parameters come out as scode=a1&token=t.
        RequestParams p = BaseSessionRequest::Params();
        p.emplace_back("token", _token);
        return p;
    }

private:
    std::string _platform;
    std::string _token;
};

// Shares the action "data" with SetDataRequest; only the HTTP method tells reading from writing.
// The inherited parameters, the special code alone, are enough.
class GetDataRequest final : public BaseSessionRequest {
public:
    std::string Action() const override { return "data"; }
    MethodEnum Method() const override { return MethodEnum::Get; }
};

// Holds its own copy of the data as it was at construction, so later changes by the player are not
// in it. A newer request of this class replaces one still queued, so only the latest data waits to
// be sent.
class SetDataRequest final : public BaseSessionRequest {
public:
    explicit SetDataRequest(std::string data) : _data(std::move(data)) {}
    std::string Action() const override { return "data"; }
    MethodEnum Method() const override { return MethodEnum::Post; }
    RequestParams Params() const override {
        RequestParams p = BaseSessionRequest::Params();
        p.emplace_back("data", _data);
        return p;
    }

private:
    std::string _data;
};

// The locale goes into the path, the score into the parameters: locale "en" and score 120 give the
// action "en/score" with score=120 after the special code.
class SetScoreRequest final : public BaseSessionRequest {
public:
    SetScoreRequest(std::string locale, std::int64_t score) : _locale(std::move(locale)), _score(score) {}
    std::string Action() const override { return _locale + "/score"; }
    MethodEnum Method() const override { return MethodEnum::Post; }
    RequestParams Params() const override {
        RequestParams p = BaseSessionRequest::Params();
        p.emplace_back("score", std::to_string(_score));
        return p;
    }

private:
    std::string _locale;
    std::int64_t _score;
};

// Marked as multiple because each request asks about its own minimum score and has its own
// callbacks; without the marker a second question would push out the first while it is queued. It
// sends no special code, so it needs no profile.
class ScoreCountRequest final : public BaseRequest, public IMultipleRequest {
public:
    ScoreCountRequest(std::string locale, std::int64_t minScore) : _locale(std::move(locale)), _minScore(minScore) {}
    std::string Action() const override { return _locale + "/score_count"; }
    MethodEnum Method() const override { return MethodEnum::Get; }
    RequestParams Params() const override { return {{"min_score", std::to_string(_minScore)}}; }

private:
    std::string _locale;
    std::int64_t _minScore;
};

class ScoreListRequest final : public BaseRequest {
public:
    ScoreListRequest(std::string platform, std::vector<std::string> ids)
            : _platform(std::move(platform)), _ids(std::move(ids)) {}
    std::string Action() const override { return "score_list/" + _platform; }
    MethodEnum Method() const override { return MethodEnum::Get; }
    RequestParams Params() const override {
        RequestParams p;
        // The key is repeated for each id, with order and duplicates kept: "5" and "9" give
        // ids=5&ids=9. An empty list gives no parameters.
        for (const auto& id : _ids) {
            p.emplace_back("ids", id);
        }
        return p;
    }

private:
    std::string _platform;
    std::vector<std::string> _ids;
};

class CrossPromoRequest final : public BaseRequest {
public:
    explicit CrossPromoRequest(std::string locale) : _locale(std::move(locale)) {}
    // Sends this request to the other service's base address; the other requests here keep the
    // game server's default.
    std::string ServerUri(const ServerSettings& settings) const override { return settings.crossPromoUrl; }
    std::string Action() const override { return "icon/" + _locale; }
    MethodEnum Method() const override { return MethodEnum::Get; }

private:
    std::string _locale;
};

}  // namespace Lantrove::Environment::Network::Server::Request
