/*
 * Runs HTTP requests without blocking by stepping libcurl's multi interface from Poll(). Get and
 * Post both go through Start, which puts a Transfer either in the running map, keyed by its curl
 * handle, or in a list of failed starts. Poll() gathers the failed starts and whatever curl
 * reports as finished, fills in their shared WebRequests, then calls the callbacks. Abort and the
 * destructor end transfers through Finish instead, which calls no callback. Nothing here locks the
 * client's state, so calls on one client must not overlap.
 */
#include "platform/net/WebClient.hpp"

#include "platform/core/Log.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace Platform::Net {

// Curl keeps raw pointers into this object (body target, error buffer, POST body), so it must stay
// at one heap address while the handle lives. Moving the owning unique_ptr between containers is
// fine; moving the Transfer itself is not.
struct WebClient::Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<WebRequest> request;
    Callback done;
    std::string postBody;
    // Copied from the settings at the start, so SetSettings does not change the limit of a running
    // transfer.
    std::size_t maxBody = 0;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The handle must already be out of the multi set here. Members are destroyed after this body,
    // so the buffers curl points to outlive the handle.
    ~Transfer() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
    }
};

struct WebClient::Impl {
    CURLM* multi = nullptr;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;
    // Requests that could not be started; completed by the next Poll(), like any other.
    std::vector<std::unique_ptr<Transfer>> failedToStart;
};

namespace {
// libcurl's global set-up is not thread-safe and must run once before any handle is made.
void GlobalInit() {
    static std::once_flag once;
    // A failure is logged once and not retried, since the lambda returns normally and the flag
    // counts as used.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            LOG_ERROR("net: libcurl could not be initialised");
        }
    });
}
}  // namespace

WebClient::WebClient(WebClientSettings settings) : _settings(std::move(settings)), _impl(std::make_unique<Impl>()) {
    GlobalInit();
    _impl->multi = curl_multi_init();
    if (_impl->multi == nullptr) {
        LOG_ERROR("net: cannot create the transfer set; every request will fail");
    }
}

WebClient::~WebClient() {
    // If the multi handle is null this map is empty, because Start then sends every request to
    // failedToStart. Easy handles are detached first, then freed by clear(), and the multi handle
    // goes last.
    for (auto& [easy, t] : _impl->running) {
        curl_multi_remove_handle(_impl->multi, easy);
        Finish(*t, "closed");
    }
    _impl->running.clear();
    for (auto& t : _impl->failedToStart) {
        Finish(*t, "closed");
    }
    _impl->failedToStart.clear();
    if (_impl->multi != nullptr) {
        curl_multi_cleanup(_impl->multi);
    }
}

std::size_t WebClient::OnBody(char* data, std::size_t size, std::size_t count, void* transfer) {
    auto* t = static_cast<Transfer*>(transfer);
    const std::size_t bytes = size * count;
    std::string& body = t->request->_body;
    // Subtracting keeps the test free of overflow, and the body never exceeds maxBody, so the
    // difference cannot wrap. With a limit of 100 and 90 bytes held, a chunk of 10 is taken and
    // one of 11 is refused whole.
    if (bytes > t->maxBody - body.size()) {
        t->tooLarge = true;
        return 0;  // curl stops the transfer with a write error
    }
    body.append(data, bytes);
    return bytes;
}

void WebClient::Finish(Transfer& t, const std::string& error) {
    t.request->_error = error;
    t.request->_done = true;
}

std::shared_ptr<WebRequest> WebClient::Get(const std::string& url, Callback done) {
    return Start(url, {}, false, std::move(done));
}

std::shared_ptr<WebRequest> WebClient::Post(const std::string& url, const FormFields& fields, Callback done) {
    return Start(url, FormEncode(fields), true, std::move(done));
}

std::shared_ptr<WebRequest> WebClient::Start(const std::string& url, std::string postBody, bool post, Callback done) {
    auto t = std::make_unique<Transfer>();
    t->request = std::make_shared<WebRequest>(url);
    t->done = std::move(done);
    t->postBody = std::move(postBody);
    t->maxBody = _settings.maxBodyBytes;
    std::shared_ptr<WebRequest> request = t->request;

    t->easy = _impl->multi != nullptr ? curl_easy_init() : nullptr;
    if (t->easy == nullptr) {
        LOG_WARN("net: cannot start a request to {}", LoggableAddress(url));
        // Only the error is set; the request is marked done by the next Poll(), so a caller sees
        // the same order of events as for a started transfer.
        t->request->_error = "cannot start the transfer";
        _impl->failedToStart.push_back(std::move(t));
        return request;
    }
    CURL* e = t->easy;
    bool ok = curl_easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK;
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WebClient::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    // Addresses can come from servers (cross-promotion pictures): never file:, ftp:, ...
    ok = ok && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, _settings.userAgent.c_str());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_settings.connectTimeout.count()));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(_settings.stallTimeout.count()));
    // Converted to the unit curl expects: 120 s becomes 120000. Curl reads zero here as no
    // deadline, not as immediate expiry.
    curl_easy_setopt(
            e, CURLOPT_TIMEOUT_MS,
            static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(_settings.totalTimeout).count()));
    // Lets curl refuse a reply by its declared size; OnBody enforces the limit on the bytes that
    // actually arrive.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_settings.maxBodyBytes));
    if (post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // Curl does not copy this text, unlike the URL, so it has to point at the Transfer's own
        // string and not at a local.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postBody.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postBody.size()));
        // curl sends application/x-www-form-urlencoded for POSTFIELDS by default.
    }
    if (!ok || curl_multi_add_handle(_impl->multi, e) != CURLM_OK) {
        LOG_WARN("net: cannot start a request to {}", LoggableAddress(url));
        t->request->_error = "cannot start the transfer";
        _impl->failedToStart.push_back(std::move(t));
        return request;
    }
    _impl->running.emplace(e, std::move(t));
    return request;
}

void WebClient::Poll() {
    std::vector<std::unique_ptr<Transfer>> finished = std::move(_impl->failedToStart);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before callbacks
    // can add to it.
    _impl->failedToStart.clear();
    for (auto& t : finished) {
        t->request->_done = true;
    }

    if (_impl->multi != nullptr && !_impl->running.empty()) {
        int stillRunning = 0;
        CURLMcode mc = curl_multi_perform(_impl->multi, &stillRunning);
        if (mc != CURLM_OK) {
            LOG_WARN("net: transfer step failed: {}", curl_multi_strerror(mc));
        }
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(_impl->multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) {
                continue;
            }
            // Both values are copied out now because removing the handle from the multi set
            // invalidates msg.
            CURL* e = msg->easy_handle;
            CURLcode result = msg->data.result;
            auto it = _impl->running.find(e);
            if (it == _impl->running.end()) {
                continue;
            }
            // Ownership is taken before the erase; otherwise erasing would free the easy handle
            // while it is still in the multi set and still needed for the status.
            std::unique_ptr<Transfer> t = std::move(it->second);
            _impl->running.erase(it);
            curl_multi_remove_handle(_impl->multi, e);

            long status = 0;
            curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
            WebRequest& r = *t->request;
            if (result == CURLE_OK) {
                // An HTTP status such as 404 also lands here: curl counts a delivered reply as
                // success, so callers must check the status as well as the error.
                r._status = status;
            } else {
                // A reply cut short keeps its status; a request that never got one has 0.
                r._status = status;
                // Checked first because curl itself would report only a general write error.
                if (t->tooLarge) {
                    r._error = "reply larger than " + std::to_string(t->maxBody) + " bytes";
                } else {
                    r._error = curl_easy_strerror(result);
                    if (t->errorBuffer[0] != '\0') {
                        r._error += ": ";
                        r._error += t->errorBuffer;
                    }
                }
                LOG_INFO("net: {} failed: {}", LoggableAddress(r._url), r._error);
            }
            r._done = true;
            finished.push_back(std::move(t));
        }
    }

    // Callbacks last: every request is complete and the client's books are straight, so a
    // callback may start new requests.
    for (auto& t : finished) {
        if (t->done) {
            t->done(*t->request);
        }
    }
}

void WebClient::Abort(const std::shared_ptr<WebRequest>& request) {
    for (auto it = _impl->running.begin(); it != _impl->running.end(); ++it) {
        if (it->second->request == request) {
            curl_multi_remove_handle(_impl->multi, it->first);
            Finish(*it->second, "aborted");
            // Erasing destroys the Transfer and its callback and invalidates the iterator, hence
            // the immediate return.
            _impl->running.erase(it);
            return;
        }
    }
    for (auto it = _impl->failedToStart.begin(); it != _impl->failedToStart.end(); ++it) {
        if ((*it)->request == request) {
            Finish(**it, "aborted");
            _impl->failedToStart.erase(it);
            return;
        }
    }
}

std::size_t WebClient::ActiveCount() const { return _impl->running.size() + _impl->failedToStart.size(); }

std::string WebClient::LoggableAddress(const std::string& url) {
    std::string_view rest = url;
    if (const auto scheme = rest.find("://"); scheme != std::string_view::npos) {
        rest.remove_prefix(scheme + 3);
    }
    rest = rest.substr(0, rest.find_first_of("?#"));
    // A user and password come before the host, ended by the last '@' of the authority.
    const auto authorityEnd = std::min(rest.find('/'), rest.size());
    // Only the part before the first '/' is searched, so "host/@name" keeps its path.
    if (const auto at = rest.substr(0, authorityEnd).rfind('@'); at != std::string_view::npos) {
        rest.remove_prefix(at + 1);
    }
    return std::string(rest);
}

std::string WebClient::FormEncode(const FormFields& fields) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    auto encode = [](std::string& out, const std::string& text) {
        // Unsigned, so bytes from 0x80 up give valid table indexes: 0xC3 becomes "%C3". A literal
        // '+' becomes "%2B", which keeps it distinct from a space.
        for (unsigned char c : text) {
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                c == '_' || c == '~') {
                out += static_cast<char>(c);
            } else if (c == ' ') {
                out += '+';
            } else {
                out += '%';
                out += Hex[c >> 4];
                out += Hex[c & 0x0F];
            }
        }
    };
    std::string out;
    for (const auto& [name, value] : fields) {
        // Each field adds at least '=', so this holds even after an empty first field:
        // {"",""},{"a","1"} gives "=&a=1".
        if (!out.empty()) {
            out += '&';
        }
        encode(out, name);
        out += '=';
        encode(out, value);
    }
    return out;
}

}  // namespace Platform::Net
