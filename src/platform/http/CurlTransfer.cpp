/*
 * Turns one WebRequest into a configured libcurl handle, and the outcome into a WebResult. Prepare
 * comes first and returns "" or the reason the request cannot go out. While the transfer runs,
 * libcurl calls OnBody and OnHeader, which collect the reply in this object; Finish then reads the
 * handle and those buffers. libcurl holds pointers to the object, its error buffer, header list
 * and post body, so the object must stay in place until the handle is done.
 */
#include "platform/http/CurlTransfer.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/http/UrlText.h"

namespace holdout {
namespace {

constexpr long kMaxConnectMs = 10'000;

// A header line with a break in it would let a value smuggle in further headers.
bool HasLineBreak(std::string_view text) {
    // The explicit length keeps the NUL in the set, where a plain literal would end before it. A
    // NUL matters because the header line is passed on as a C string and would be cut there.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool IsContentType(std::string_view name) {
    return std::equal(name.begin(), name.end(), std::string_view("content-type").begin(),
                      std::string_view("content-type").end(),
                      [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

std::string_view TrimLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    return line;
}

}  // namespace

CurlTransfer::CurlTransfer(const CurlLibrary& curl, WebRequest request)
    : curl_(curl), request_(std::move(request)), easy_(curl.easyInit()) {}

CurlTransfer::~CurlTransfer() {
    // The easy handle goes first because it still refers to the form and the header list. If it
    // was added to a multi handle, it must be removed from that before this runs.
    if (easy_) curl_.easyCleanup(easy_);
    if (mime_) curl_.mimeFree(mime_);
    if (headerList_) curl_.slistFreeAll(headerList_);
}

std::string CurlTransfer::Prepare() {
    if (!easy_) return "the HTTP library could not make a transfer";
    if (request_.url.empty()) return "no URL";
    url_ = EscapeUnsafeUrlBytes(request_.url);
    curl_.setopt(easy_, CURLOPT_URL, url_.c_str());
    curl_.setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its timeouts, which do not suit a program with several
    // threads.
    curl_.setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // The certificate must verify and, with 2 below, its name must match the host.
    curl_.setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_.setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_.setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_.setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    curl_.setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_.setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    curl_.setopt(easy_, CURLOPT_HEADERDATA, this);
    // To libcurl 0 means no overall limit, but connecting keeps its own cap. A timeout of 5
    // seconds gives 5000 ms for both; 30 seconds gives 30000 overall and 10000 to connect; none
    // gives 0 and 10000.
    long limitMs = request_.timeoutSeconds > 0 ? request_.timeoutSeconds * 1000L : 0L;
    curl_.setopt(easy_, CURLOPT_TIMEOUT_MS, limitMs);
    curl_.setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS,
                     limitMs > 0 ? std::min(limitMs, kMaxConnectMs) : kMaxConnectMs);
    if (std::string error = SetHeaders(); !error.empty()) return error;
    return SetBody();
}

std::string CurlTransfer::SetHeaders() {
    bool hasContentType = false;
    for (const auto& [name, value] : request_.headers) {
        // A colon in the name would shift the border between name and value: the name "A: b" would
        // go out as header A.
        if (name.empty() || name.find(':') != std::string::npos || HasLineBreak(name) || HasLineBreak(value))
            return "header \"" + name + "\" is not a single header line";
        hasContentType = hasContentType || IsContentType(name);
        // libcurl copies the line, so the temporary string may end here.
        headerList_ = curl_.slistAppend(headerList_, (name + ": " + value).c_str());
    }
    // A Content-Type among the request's headers wins over rawContentType. A raw body with neither
    // goes out under libcurl's default for posts, application/x-www-form-urlencoded.
    if (request_.rawBody && !hasContentType && !request_.rawContentType.empty()) {
        if (HasLineBreak(request_.rawContentType)) return "the content type is not a single header line";
        headerList_ = curl_.slistAppend(headerList_, ("Content-Type: " + request_.rawContentType).c_str());
    }
    // No "100-continue" round trip before a body: it only delays small API calls.
    headerList_ = curl_.slistAppend(headerList_, "Expect:");
    curl_.setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
    return "";
}

std::string CurlTransfer::SetBody() {
    if (request_.method == WebRequest::Method::Get) {
        curl_.setopt(easy_, CURLOPT_HTTPGET, 1L);
        return "";
    }
    // A raw body wins over a file, and a file over a plain form. A GET has already returned above,
    // so its body, file and fields are not sent.
    if (!request_.rawBody && request_.file)
        return SetMultipart() ? "" : "the multipart form could not be built";
    postBody_ = request_.rawBody ? *request_.rawBody : EncodeForm(request_.fields);
    // The explicit size lets a body contain NUL bytes. libcurl does not copy the data set below,
    // so postBody_ must stay unchanged until the transfer ends; setting it also makes the request
    // a POST.
    curl_.setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody_.size()));
    curl_.setopt(easy_, CURLOPT_POSTFIELDS, postBody_.c_str());
    return "";
}

bool CurlTransfer::SetMultipart() {
    mime_ = curl_.mimeInit(easy_);
    if (!mime_) return false;
    // After a failure the && chains skip the remaining naming and data calls. The half-built form
    // is left in mime_ for the destructor to free.
    bool ok = true;
    for (const auto& [name, value] : request_.fields) {
        curl_mimepart* part = curl_.mimeAddPart(mime_);
        ok = ok && part && curl_.mimeName(part, name.c_str()) == CURLE_OK &&
             curl_.mimeData(part, value.data(), value.size()) == CURLE_OK;
    }
    // Added after the fields, so the file is the last part of the form.
    const FilePart& file = *request_.file;
    curl_mimepart* part = curl_.mimeAddPart(mime_);
    ok =
        ok && part && curl_.mimeName(part, file.name.c_str()) == CURLE_OK &&
        curl_.mimeData(part, reinterpret_cast<const char*>(file.data.data()), file.data.size()) == CURLE_OK &&
        curl_.mimeFilename(part, file.fileName.c_str()) == CURLE_OK &&
        curl_.mimeType(part, file.contentType.c_str()) == CURLE_OK;
    return ok && curl_.setopt(easy_, CURLOPT_MIMEPOST, mime_) == CURLE_OK;
}

std::size_t CurlTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    std::size_t bytes = size * count;
    // Tested before appending, so reply_ never grows past the limit, however many pieces the body
    // arrives in.
    if (transfer->reply_.size() + bytes > kMaxBodyBytes) {
        transfer->tooLarge_ = true;
        return 0;  // makes libcurl end the transfer with a write error
    }
    transfer->reply_.append(data, bytes);
    return bytes;
}

std::size_t CurlTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    std::string_view line(data, size * count);
    // One transfer can bring several status lines, such as an interim 100 before the real answer;
    // each replaces the one before, so the last stands.
    if (line.starts_with("HTTP/")) transfer->statusLine_ = TrimLineEnd(line);
    return size * count;
}

WebResult CurlTransfer::Finish(CURLcode code) const {
    WebResult result;
    result.state = StateOf(code);
    curl_.getinfo(easy_, CURLINFO_RESPONSE_CODE, &result.httpStatus);
    // A transfer that broke off hands over no body, even if part of one arrived, though httpStatus
    // may already be set.
    if (result.state != TransferState::Done) {
        result.error = ErrorText(code);
        return result;
    }
    result.body = reply_;
    // Any HTTP answer counts as Done, so an error page keeps its body and is marked only here.
    // Redirects are not followed, since that option is off by default, and a 302 therefore ends up
    // as not succeeded.
    result.succeeded = result.httpStatus >= 200 && result.httpStatus < 300;
    if (!result.succeeded)
        result.error = statusLine_.empty() ? "HTTP " + std::to_string(result.httpStatus) : statusLine_;
    return result;
}

WebResult CurlTransfer::Unsent(TransferState state, std::string error) {
    WebResult result;
    result.state = state;
    result.error = std::move(error);
    return result;
}

TransferState CurlTransfer::StateOf(CURLcode code) const {
    switch (code) {
        case CURLE_OK:
            return TransferState::Done;
        case CURLE_ABORTED_BY_CALLBACK:
            return TransferState::Aborted;
        case CURLE_OPERATION_TIMEDOUT: {
            // A reused connection reports no connect time, but it did carry the request.
            curl_off_t connectedAfter = 0;
            long requestBytes = 0;
            curl_.getinfo(easy_, CURLINFO_CONNECT_TIME_T, &connectedAfter);
            curl_.getinfo(easy_, CURLINFO_REQUEST_SIZE, &requestBytes);
            // With both values at 0 the time ran out before a connection stood, for instance while
            // resolving the name; either one above 0 means the server was reached and the answer
            // was late.
            bool connected = connectedAfter > 0 || requestBytes > 0;
            return connected ? TransferState::TimedOut : TransferState::ConnectionTimedOut;
        }
        default:
            return TransferState::Error;
    }
}

std::string CurlTransfer::ErrorText(CURLcode code) const {
    // Comes first because libcurl knows the refused piece only as a write error, which would hide
    // the real reason.
    if (tooLarge_) return "reply larger than " + std::to_string(kMaxBodyBytes) + " bytes";
    // The buffer is empty when libcurl had no details, and the general text for the code takes its
    // place.
    return errorBuffer_[0] != '\0' ? std::string(errorBuffer_) : std::string(curl_.easyStrerror(code));
}

}  // namespace holdout
