/*
 * Runs GET requests on one libcurl multi handle, advanced by Poll. Get returns a WebRequest at
 * once, and either queues a Transfer for it or parks it in the failed list. Poll first reports the
 * parked failures, then moves the transfers along and copies each finished one into its request.
 * isDone is set after the other fields, so whoever sees it true can read the rest.
 */
#include "engine/platform/curl/CurlWeb.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/resources/ImageCodec.h"
#include "engine/resources/Texture.h"

namespace engine {

namespace {

// Protocols a request may use. Redirects never lead to file:, so a web server cannot make
// the game read a local file.
constexpr const char* kTextProtocols = "http,https";
// Image requests alone may start from a file: URL.
constexpr const char* kImageProtocols = "http,https,file";
constexpr const char* kRedirectProtocols = "http,https";

// libcurl's global setup should run once before other use; call_once holds to that even when
// clients are created on several threads.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One transfer on the multi handle and what it has received so far.
struct Transfer {
    // libcurl keeps raw pointers to this object and its errorText, so it lives behind a unique_ptr
    // and stays put when the running list grows.
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    std::string body;
    long long limit = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

// Counts bytes after decompression, which a declared length does not reveal. With a limit of 100
// and 90 stored, a chunk of 20 is refused; libcurl then reports a write error, and tooLarge lets
// Complete name the real cause.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (static_cast<long long>(t->body.size() + n) > t->limit) {
        t->tooLarge = true;
        return 0;  // anything short of n ends the transfer
    }
    t->body.append(data, n);
    return n;
}

void Finish(WebRequest& r, std::string error) {
    r.error = std::move(error);
    r.isDone = true;
}

}  // namespace

struct CurlWeb::Impl {
    Options options;
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> running;
    // Requests that could not even start; they fail at the next Poll like any other.
    std::vector<std::pair<std::shared_ptr<WebRequest>, std::string>> failed;

    // Must run before Detach, because the response code is read from the easy handle.
    void Complete(Transfer& t, CURLcode result) {
        WebRequest& r = *t.request;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.responseCode);
        if (result != CURLE_OK) {
            if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
                r.error = "The answer is larger than " + std::to_string(t.limit) + " bytes";
            else
                r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(result);
        } else {
            // Copy into bytes first, since the next line empties body.
            r.bytes.assign(t.body.begin(), t.body.end());
            r.text = std::move(t.body);
            // An HTTP error keeps its body in text and bytes for the caller, but no picture is
            // decoded from it.
            if (r.responseCode >= 400) {
                r.error = "HTTP " + std::to_string(r.responseCode);
            } else if (r.kind == WebRequest::Kind::Image) {
                auto picture = DecodeImage(r.bytes);
                if (picture)
                    r.texture = std::make_shared<Texture>(std::move(*picture));
                else
                    r.error = "Failed to decode the image";
            }
        }
        r.isDone = true;
    }

    // libcurl wants an easy handle taken off the multi handle before it is freed.
    void Detach(Transfer& t) {
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
};

CurlWeb::CurlWeb() : CurlWeb(Options{}) {}

CurlWeb::CurlWeb(Options options) : impl_(std::make_unique<Impl>()) {
    InitCurlOnce();
    impl_->options = std::move(options);
    impl_->multi = curl_multi_init();
}

// Unfinished requests are marked done with an error, so a routine awaiting one is not left waiting
// forever. Easy handles go before the multi handle they belong to.
CurlWeb::~CurlWeb() {
    for (auto& t : impl_->running) {
        impl_->Detach(*t);
        Finish(*t->request, "Request cancelled: the web client was shut down");
    }
    for (auto& [r, error] : impl_->failed)
        Finish(*r, error);
    if (impl_->multi)
        curl_multi_cleanup(impl_->multi);
}

std::shared_ptr<WebRequest> CurlWeb::Get(const std::string& url, WebRequest::Kind kind) {
    auto r = std::make_shared<WebRequest>();
    r->url = url;
    r->kind = kind;
    const Options& o = impl_->options;

    auto t = std::make_unique<Transfer>();
    t->request = r;
    t->limit = o.maxResponseBytes;
    // If the multi handle could not be created, each request takes the same failure path as a
    // missing easy handle.
    t->easy = impl_->multi ? curl_easy_init() : nullptr;
    if (!t->easy) {
        impl_->failed.emplace_back(r, "Cannot start the request");
        return r;
    }
    CURL* e = t->easy;
    CURLcode rc = CURLE_OK;
    // Keeps the first error and skips the remaining options. libcurl copies string options, so url
    // need not outlive this call.
    auto set = [&](CURLoption option, auto value) {
        if (rc == CURLE_OK)
            rc = curl_easy_setopt(e, option, value);
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_WRITEFUNCTION, &Collect);
    set(CURLOPT_WRITEDATA, t.get());
    set(CURLOPT_ERRORBUFFER, t->errorText);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROTOCOLS_STR, kind == WebRequest::Kind::Image ? kImageProtocols : kTextProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kRedirectProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, o.maxRedirects);
    set(CURLOPT_CONNECTTIMEOUT_MS, o.connectTimeoutMs);
    set(CURLOPT_TIMEOUT_MS, o.totalTimeoutMs);
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxResponseBytes));
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_USERAGENT, o.userAgent.c_str());
    // Without this option libcurl falls back to the proxy environment variables.
    if (o.proxy)
        set(CURLOPT_PROXY, o.proxy->c_str());

    std::string error;
    if (rc != CURLE_OK)
        error = curl_easy_strerror(rc);
    else if (CURLMcode mc = curl_multi_add_handle(impl_->multi, e); mc != CURLM_OK)
        error = curl_multi_strerror(mc);
    if (!error.empty()) {
        // The handle never joined the multi handle here, so freeing it is enough and Detach is not
        // used.
        curl_easy_cleanup(e);
        impl_->failed.emplace_back(r, std::move(error));
        return r;
    }
    impl_->running.push_back(std::move(t));
    return r;
}

void CurlWeb::Poll() {
    // The list is swapped out before it is walked, leaving it empty for new failures.
    for (auto& [r, error] : std::exchange(impl_->failed, {}))
        Finish(*r, std::move(error));
    if (impl_->running.empty())
        return;

    int active = 0;
    if (CURLMcode mc = curl_multi_perform(impl_->multi, &active); mc != CURLM_OK) {
        // A multi-level error concerns the shared handle, so all running transfers fail together.
        for (auto& t : impl_->running) {
            impl_->Detach(*t);
            Finish(*t->request, curl_multi_strerror(mc));
        }
        impl_->running.clear();
        return;
    }
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(impl_->multi, &left)) {
        if (m->msg != CURLMSG_DONE)
            continue;
        CURL* e = m->easy_handle;
        const CURLcode result = m->data.result;  // m is gone once the handle is removed
        auto it = std::find_if(impl_->running.begin(), impl_->running.end(),
                               [e](const auto& t) { return t->easy == e; });
        if (it == impl_->running.end())
            continue;
        // Order matters: Complete reads the handle and errorText, Detach frees the handle, and
        // erase destroys the Transfer.
        impl_->Complete(**it, result);
        impl_->Detach(**it);
        impl_->running.erase(it);
    }
}

// Includes requests that failed to start, until the next Poll reports them.
size_t CurlWeb::pending() const {
    return impl_->running.size() + impl_->failed.size();
}

}  // namespace engine
