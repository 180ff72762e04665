#pragma once
// One libcurl easy handle with everything it points at (header list, form, body and reply
// buffers), set up from a WebRequest and turned into a WebResult when it ends.

#include <curl/curl.h>

#include <cstddef>
#include <string>

#include "platform/http/CurlLibrary.h"
#include "platform/http/WebRequest.h"
#include "platform/http/WebResult.h"

namespace holdout {

class CurlTransfer {
public:
    CurlTransfer(const CurlLibrary& curl, WebRequest request);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    // Sets the handle up; "" when it is ready to go, otherwise why it can never be sent.
    std::string Prepare();
    CURL* handle() const { return easy_; }

    WebResult Finish(CURLcode code) const;
    static WebResult Unsent(TransferState state, std::string error);

    // Replies beyond this size are cut off as an error: a broken or hostile server must not be
    // able to fill the phone's memory.
    static constexpr std::size_t kMaxBodyBytes = 16u << 20;

private:
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    std::string SetHeaders();
    std::string SetBody();
    bool SetMultipart();
    TransferState StateOf(CURLcode code) const;
    std::string ErrorText(CURLcode code) const;

    const CurlLibrary& curl_;
    WebRequest request_;
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    curl_mime* mime_ = nullptr;
    std::string url_;
    std::string postBody_;  // must outlive the transfer: libcurl reads it in place
    std::string reply_;
    std::string statusLine_;  // the last "HTTP/..." line, without its line break
    bool tooLarge_ = false;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace holdout
