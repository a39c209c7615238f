/*
 * Fetches over libcurl without blocking the game. Each request becomes a transfer on one shared
 * multi handle, and nothing moves until some transfer is polled; that poll advances them all and
 * files each result with its owner. The multi handle therefore has to outlive every transfer made
 * from it.
 */
#include "hosts/native/curl_http.h"

#include <curl/curl.h>

#include "build_settings.h"
#include "hosts/common/host_error.h"
#include "hosts/common/http_status.h"

namespace Brinehold {
namespace {

// 32 MiB, or 33,554,432 bytes.
constexpr size_t LargestBodyBytes = 32 << 20;
constexpr long MostRedirects = 5;
constexpr long MostConnectionsToOneHost = 6;
constexpr char DefaultUserAgent[] = "Brinehold/" BRINEHOLD_VERSION;

// libcurl holds this object's address for the body and for finding it again, so it must stay where
// it was built.
class Transfer : public Engine::IPending<Engine::HttpResponse> {
 public:
  Transfer(CURLM* multi, const Engine::HttpRequest& request) : _multi(multi), _easy(curl_easy_init()) {
    if (!_easy) throw std::bad_alloc();
    const char* userAgent = request.UserAgent.empty() ? DefaultUserAgent : request.UserAgent.c_str();
    curl_easy_setopt(_easy, CURLOPT_URL, request.Url.c_str());
    // libcurl keeps its own copies of these strings, so the request may go once the constructor is
    // done.
    curl_easy_setopt(_easy, CURLOPT_USERAGENT, userAgent);
    // Whole milliseconds: 2.5 seconds become 2500.
    curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.TimeoutSeconds * 1000));
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MostRedirects);
    // An answer that says beforehand that it is too large is not downloaded at all.
    curl_easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(LargestBodyBytes));
    curl_easy_setopt(_easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, dropping a request waits for its name look-up, and the frame with it.
    curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
    // A transfer that could not be added counts as finished, so the next poll reports it like any
    // other failure.
    if (curl_multi_add_handle(_multi, _easy) != CURLM_OK) _outcome = CURLE_FAILED_INIT;
  }

  ~Transfer() override {
    // Taken out of the multi handle before it is freed, as that handle would otherwise still refer
    // to it.
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
  }

  // Empty while the transfer runs. A successful answer moves the body out, so it is there for one
  // poll only.
  std::optional<Engine::HttpResponse> Poll() override {
    if (!_outcome) AdvanceAll();
    if (!_outcome) return std::nullopt;
    // A write error is what libcurl makes of a refusal by Receive, so both codes mean the size
    // limit.
    if (*_outcome == CURLE_WRITE_ERROR || *_outcome == CURLE_FILESIZE_EXCEEDED)
      return Engine::HttpResponse{.Error = "The answer is too large", .IsTooLarge = true};
    // Only failures of the transfer itself end here; a status such as 404 is still an answer and
    // goes on below.
    if (*_outcome != CURLE_OK) return Engine::HttpResponse{.Error = curl_easy_strerror(*_outcome)};

    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    Engine::HttpResponse response = ResponseWith(static_cast<int>(status), std::move(_body));
    // Seconds, also when the server gave a date.
    curl_off_t retryAfter = 0;
    if (curl_easy_getinfo(_easy, CURLINFO_RETRY_AFTER, &retryAfter) == CURLE_OK && retryAfter > 0)
      response.RetryAfterSeconds = static_cast<double>(retryAfter);
    return response;
  }

 private:
  // Catches what the declared length cannot: an answer that gives none, or one that grows when
  // unpacked. A body of exactly the limit passes, and one byte more ends the transfer. The unnamed
  // size is 1 by libcurl's rules, so the count is in bytes.
  static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->_body;
    if (body.size() + count > LargestBodyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
  }

  // The transfers share their connections, so one poll serves them all.
  void AdvanceAll() {
    int remaining = 0;
    curl_multi_perform(_multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
      if (message->msg != CURLMSG_DONE) continue;
      void* finished = nullptr;
      // The finished transfer is often not the one being polled, so its owner is looked up through
      // the pointer stored at the start.
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
      static_cast<Transfer*>(finished)->_outcome = message->data.result;
    }
  }

  CURLM* _multi;
  CURL* _easy;
  std::string _body;
  // Empty until the transfer is over, for better or worse.
  std::optional<CURLcode> _outcome;
};

}  // namespace

// The library is started before the multi handle is made; the destructor undoes the two in
// reverse.
CurlHttp::CurlHttp()
    : _multi(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {
  if (!_multi) throw HostError("libcurl could not be started");
  curl_multi_setopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, MostConnectionsToOneHost);
}

CurlHttp::~CurlHttp() {
  curl_multi_cleanup(_multi);
  curl_global_cleanup();
}

Engine::Pending<Engine::HttpResponse> CurlHttp::Get(const Engine::HttpRequest& request) {
  return std::make_unique<Transfer>(_multi, request);
}

}  // namespace Brinehold
