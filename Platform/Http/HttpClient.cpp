/*
 * Runs HTTP requests on one curl multi handle per client. Send checks a request, builds its
 * Transfer and stores it in a map by id; Poll moves the transfers on, turns finished ones into
 * responses and then runs their callbacks. A request refused up front takes the same way out
 * through a list of ready ids, so callbacks run only from Poll. curl holds raw pointers into a
 * Transfer, which must therefore leave the multi handle before it is freed. A client has no lock
 * of its own, so its calls must not overlap on different threads.
 */
#include "Platform/Http/HttpClient.h"

#include "Platform/Common/TextCase.h"
#include "Platform/Engine/Log.h"
#include "Platform/Http/FormEncoding.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <map>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Http {

namespace {

using Platform::Engine::Log;

// The library's global set-up must run before the first handle is made. call_once also makes
// clients built on several threads at the same moment wait for that one run.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Gives a view into the caller's text, valid only as long as that text. Line ends are cut at the
// back only, where a header line from curl carries its CRLF.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Empty when the address is an absolute http or https URL with a host; otherwise why not.
std::string CheckUrl(const std::string& url) {
    CURLU* parsed = curl_url();
    if (parsed == nullptr) return "out of memory";
    std::string problem;
    char* scheme = nullptr;
    char* host = nullptr;
    // The flag lets schemes unknown to curl parse as well, so that they reach the scheme check
    // below and get its message. No default scheme is asked for, so "host/path" fails here.
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        problem = "not an absolute URL";
    } else if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
               (std::string_view(scheme) != "http" && std::string_view(scheme) != "https")) {
        problem = "only http and https addresses are allowed";
    } else if (curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK || *host == '\0') {
        problem = "the address has no host";
    }
    // Both pointers start as null, which curl_free accepts, so this one clean-up serves every
    // branch above.
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return problem;
}

// Codes not listed count as Transfer, for example a connection that closes halfway through a body
// or too many redirects. Finish deals with size refusals before it comes here.
Failure Classify(CURLcode code) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return Failure::Timeout;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT: return Failure::Connect;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return Failure::InvalidRequest;
    case CURLE_FILESIZE_EXCEEDED: return Failure::TooLarge;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_USE_SSL_FAILED: return Failure::Tls;
    default: return Failure::Transfer;
    }
}

// One open request: its curl handle and everything curl points into, which must stay put until it ends.
// The requests open in every client of the process.
std::atomic<int> openInProcess{0};

// curl keeps the address of this object, of postBody and of errorBuffer, so a Transfer lives on
// the heap and is neither copied nor moved; only the unique_ptr that owns it changes hands.
struct Transfer {
    int id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string postBody;
    std::size_t maxBodyBytes = Request::MaxBodyBytes;
    std::size_t headerBytes = 0;
    bool overCap = false; // our write or header callback refused more data
    bool inMulti = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Response response;
    HttpClient::Callback onDone;

    // The process count follows the object's lifetime, which covers requests refused before
    // sending and lasts until a finished request's callback has returned.
    Transfer() { ++openInProcess; }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        --openInProcess;
        // The handle goes before the header list it refers to. It must already be out of the multi
        // handle by now, which Drop sees to.
        if (easy != nullptr) curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }

    // Starts from a fresh Response, so that a status, headers or half a body received before the
    // failure do not reach the callback.
    void Fail(Failure failure, std::string error) {
        response = Response{};
        response.failure = failure;
        response.error = std::move(error);
    }

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const std::size_t n = size * count;
        // The stored body never exceeds the cap, so the subtraction cannot wrap. With a cap of
        // 1000 and 990 bytes held, 10 more fit and 11 are refused; a refused piece is not stored
        // even in part.
        if (n > t.maxBodyBytes - t.response.body.size()) {
            t.overCap = true;
            return 0; // ends the transfer with a write error
        }
        t.response.body.append(data, n);
        return n;
    }

    // curl hands over one complete header line per call. The blank line that ends the headers has
    // no colon and so adds no field.
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const std::size_t n = size * count;
        t.headerBytes += n;
        if (t.headerBytes > Request::MaxHeaderBytes) {
            t.overCap = true;
            // Any count other than n makes curl end the transfer; overCap tells Finish that the
            // cause was the size.
            return 0;
        }
        const std::string_view line(data, n);
        if (StartsWithIgnoreCase(line, "HTTP/")) {
            t.response.headers.clear(); // a new response begins (after an interim 1xx or a followed redirect)
        } else if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
            if (!t.response.headers.empty()) { // a folded continuation of the previous header
                t.response.headers.back().value += ' ';
                t.response.headers.back().value += Trim(line);
            }
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            t.response.headers.push_back(
                {std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
        }
        return n;
    }
};

} // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::map<int, std::unique_ptr<Transfer>> open; // in flight, or finished and not yet reported
    // An id in here also has its entry in open, which holds the prepared failure.
    std::vector<int> ready;                        // refused before sending, reported on the next Poll
    int nextId = 1;
    bool polling = false;
    Platform::Engine::World* world = nullptr;
    int frameHandler = 0;
    // Poll keeps a weak_ptr to this and learns from it whether a callback has destroyed the
    // client.
    std::shared_ptr<int> alive = std::make_shared<int>(0); // expires when the client goes

    Impl() {
        InitCurlOnce();
        // May be null on failure; Configure then refuses each request instead of using it.
        multi = curl_multi_init();
    }
    ~Impl() {
        // The transfers must leave the multi handle before it is cleaned up.
        CancelAll();
        if (multi != nullptr) curl_multi_cleanup(multi);
    }

    // Takes the transfer off the multi handle but leaves it in open. The flag makes a second call
    // harmless, as when a callback cancels a request that this Poll has already taken off and not
    // yet reported.
    void Drop(Transfer& t) {
        if (t.inMulti) curl_multi_remove_handle(multi, t.easy);
        t.inMulti = false;
    }

    // When a callback calls this, Poll may still hold ids in its own list; it no longer finds them
    // in open and skips them.
    void CancelAll() {
        for (auto& [id, t] : open) Drop(*t);
        open.clear();
        ready.clear();
    }

    // Sets the handle up for the request; empty when it may go, else why not.
    std::string Configure(Transfer& t, const Request& request) {
        if (std::string problem = CheckUrl(request.url); !problem.empty()) return problem;
        // A line break would start a header line of its own: the value "a\r\nInjected: yes" would
        // send two headers. A colon in the name would shift where the value begins.
        for (const HttpField& h : request.headers)
            if (h.name.empty() || HasLineBreak(h.name) || HasLineBreak(h.value) ||
                h.name.find(':') != std::string::npos)
                return "malformed request header \"" + h.name + "\"";
        if (multi == nullptr || (t.easy = curl_easy_init()) == nullptr) return "the HTTP library could not start";

        CURL* e = t.easy;
        // Zero would mean no total limit to curl, so zero and negative limits take the default: -5
        // ms for the whole exchange becomes 30000.
        const auto positive = [](std::chrono::milliseconds v, std::chrono::milliseconds fallback) {
            return static_cast<long>((v.count() > 0 ? v : fallback).count());
        };
        // A request can lower the cap but not raise it above the common ceiling.
        t.maxBodyBytes = std::min(request.maxBodyBytes, Request::MaxBodyBytes);

        // Lets Poll find its way back from a finished curl handle to this Transfer.
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        // curl copies this string, so the request may go once Send returns.
        curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500
        // Repeats the scheme rule inside curl, because the target of a followed redirect does not
        // pass through CheckUrl.
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
        curl_easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L); // time-outs must not raise signals in the game's process
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, positive(request.timeout, Request::DefaultTimeout));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                         positive(request.connectTimeout, Request::DefaultConnectTimeout));
        // Refuses a declared length over the cap before any body comes; OnBody holds the cap for the rest.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBodyBytes));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);

        // A content type given by the caller takes the place of the form default added for a post.
        bool hasContentType = false;
        for (const HttpField& h : request.headers) {
            hasContentType = hasContentType || StartsWithIgnoreCase(h.name, "Content-Type");
            // "Name;" is how the library sends a header with an empty value.
            const std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
            // The list copies the line, so the temporary may go. The first append creates the list
            // from null, which is why the returned head is kept.
            t.headerList = curl_slist_append(t.headerList, line.c_str());
        }
        if (request.method == Method::Post) {
            t.postBody = FormEncoding::Encode(request.form);
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            // curl does not copy this buffer; it reads from postBody while sending, so the text
            // must stay unchanged until the transfer ends.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.postBody.c_str());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postBody.size()));
            if (!hasContentType)
                t.headerList = curl_slist_append(t.headerList, "Content-Type: application/x-www-form-urlencoded");
            // No "Expect: 100-continue" pause before larger bodies: not every server answers it.
            t.headerList = curl_slist_append(t.headerList, "Expect:");
        } else {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        }
        // Set last, once the list is complete and its head is known.
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
        return {};
    }

    // Settles the response from curl's result. Any HTTP status comes with CURLE_OK, so a 404 or
    // 500 keeps its body and headers.
    void Finish(Transfer& t, CURLcode code) {
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
            t.response.status = status;
            t.response.failure = Failure::None;
            return;
        }
        // Tested before Classify, because a refusal by our own callbacks comes back as a plain
        // write error and would be reported as Transfer.
        if (t.overCap || code == CURLE_FILESIZE_EXCEEDED) {
            t.Fail(Failure::TooLarge,
                   t.headerBytes > Request::MaxHeaderBytes
                       ? "response headers over " + std::to_string(Request::MaxHeaderBytes) + " bytes"
                       : "response body over " + std::to_string(t.maxBodyBytes) + " bytes");
            return;
        }
        std::string error = curl_easy_strerror(code);
        if (t.errorBuffer[0] != '\0') error += ": " + std::string(Trim(t.errorBuffer));
        t.Fail(Classify(code), std::move(error));
    }

    // Works in two passes: first all finished transfers are taken off curl and settled, then the
    // callbacks run. A callback may send, cancel or destroy the client, which must not happen
    // while curl's messages are being read.
    void Poll() {
        if (polling) return;
        polling = true;
        const std::weak_ptr<int> token = alive;

        std::vector<int> finished;
        // The swap leaves ready empty, so a request refused inside a callback below waits for the
        // next Poll.
        finished.swap(ready);
        if (multi != nullptr && !open.empty()) {
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                char* self = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &self);
                auto& t = *reinterpret_cast<Transfer*>(self);
                const CURLcode code = message->data.result;
                Drop(t); // invalidates message
                Finish(t, code);
                finished.push_back(t.id);
            }
        }

        for (const int id : finished) {
            // Looked up by id and not kept as a pointer, since an earlier callback may have freed
            // the transfer.
            const auto it = open.find(id);
            if (it == open.end()) continue; // cancelled by an earlier callback of this Poll
            // Out of the map before the callback, so the request no longer counts as open there
            // and cannot be cancelled. The local owner keeps the callback and the response alive
            // even if the client is destroyed meanwhile.
            const std::unique_ptr<Transfer> t = std::move(it->second);
            open.erase(it);
            if (!t->onDone) continue;
            try {
                t->onDone(t->response);
            } catch (const std::exception& ex) {
                Log::Exception(std::string("#Http# a request callback threw: ") + ex.what());
            } catch (...) {
                Log::Exception("#Http# a request callback threw");
            }
            // After this no member may be touched, not even the polling flag.
            if (token.expired()) return; // the client went inside the callback
        }
        polling = false;
    }
};

HttpClient::HttpClient() : impl(std::make_unique<Impl>()) {}

// The world's handler holds a pointer to this client, so it goes first; the open requests are
// cancelled when impl is destroyed.
HttpClient::~HttpClient() { Detach(); }

// Success or not, the transfer ends up in open under a new id. A refusal is only noted here and
// reported by the next Poll, so the caller has the id before any callback runs.
int HttpClient::Send(Request request, Callback onDone) {
    auto t = std::make_unique<Transfer>();
    t->id = impl->nextId++;
    t->onDone = std::move(onDone);
    const int id = t->id;
    if (std::string problem = impl->Configure(*t, request); !problem.empty()) {
        t->Fail(Failure::InvalidRequest, std::move(problem));
        impl->ready.push_back(id);
    } else if (curl_multi_add_handle(impl->multi, t->easy) != CURLM_OK) {
        t->Fail(Failure::InvalidRequest, "the request could not be started");
        impl->ready.push_back(id);
    } else {
        t->inMulti = true;
    }
    // Moving the pointer leaves the Transfer where it is, so the addresses given to curl in
    // Configure still hold.
    impl->open.emplace(id, std::move(t));
    return id;
}

bool HttpClient::Cancel(int id) {
    const auto it = impl->open.find(id);
    if (it == impl->open.end()) return false;
    impl->Drop(*it->second);
    impl->open.erase(it);
    // A refused request also waits in ready, so its id must go from there too.
    std::erase(impl->ready, id);
    return true;
}

void HttpClient::CancelAll() { impl->CancelAll(); }

void HttpClient::Poll() { impl->Poll(); }

// Refused requests not yet reported count as open, so a loop that polls until idle delivers them
// too.
bool HttpClient::IsIdle() const { return impl->open.empty(); }

int HttpClient::OpenCount() const { return static_cast<int>(impl->open.size()); }

int HttpClient::OpenInProcess() { return openInProcess.load(); }

void HttpClient::AttachTo(Platform::Engine::World& world, Platform::Engine::FramePhase phase) {
    // A client hangs on one world at most; without this the old handler would stay registered with
    // nothing left to remove it by.
    Detach();
    impl->world = &world;
    impl->frameHandler = world.AddFrameHandler([this] { Poll(); }, phase);
}

void HttpClient::Detach() {
    if (impl->world != nullptr) impl->world->RemoveFrameHandler(impl->frameHandler);
    impl->world = nullptr;
    impl->frameHandler = 0;
}

} // namespace Platform::Http
