/*
 * Packs text with zlib and then Base64, and unpacks in the reverse order. Empty input returns
 * early without a log line, so an empty result alone does not tell empty input from failure; the
 * error line does.
 */
#include "net/gameserver/ZipText.h"

#include "common/DebugLog.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Zlib.h"

namespace holdout::HelperFuncs {

std::string ZipCompress(std::string_view text) {
    if (text.empty()) return "";
    auto stream = ZlibCompress(ToBytes(text));
    if (!stream.ok()) {
        DebugLog::LogError("ZipCompress fail " + stream.error);
        return "";
    }
    // Counts the bytes before Base64, which makes the returned text about a third longer: 30 bytes
    // become 40 characters.
    DebugLog::Log("ZipCompress compressedData.Length = " + std::to_string(stream.value->size()));
    return Base64Encode(*stream.value);
}

std::string ZipDecompress(std::string_view base64) {
    if (base64.empty()) return "";
    auto bytes = Base64Decode(base64);
    if (!bytes) {
        DebugLog::LogError("ZipDecompress fail the text is not Base64");
        return "";
    }
    // Needs the raw bytes, hence the Base64 step first.
    auto text = ZlibDecompress(*bytes);
    if (!text.ok()) {
        DebugLog::LogError("ZipDecompress fail " + text.error);
        return "";
    }
    return ToText(*text.value);
}

}  // namespace holdout::HelperFuncs
