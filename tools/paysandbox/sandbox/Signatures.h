#pragma once
// The checks the sandbox makes, computed with the game's own signing and crypto code so that
// both sides can never drift apart.

#include <cstdint>
#include <optional>
#include <string>

#include "paysandbox/sandbox/ReceivedParams.h"

namespace holdout::paysandbox {

// Charge server: lower-case SHA-1 of the sorted "key=value&..." text followed by the auth key.
std::string ChargeServerSignature(const ReceivedParams& params, bool isGet, const std::string& authKey);
// Charge server: the signature of an encrypted envelope.
std::string EnvelopeSignature(const std::string& encrypted, std::int32_t timestamp, const std::string& authKey);
// The signed JSON body inside an envelope's "encrypted" member; nothing when it does not open.
std::optional<std::string> OpenEnvelope(const std::string& encrypted, const std::string& key);
// Pay center: lower-case MD5 of Base64(key)Base64(value)& pairs in key order and the app secret.
std::string PayCenterSignature(const ReceivedParams& params, const std::string& secret);
// A reply asked for with "gz_compress": Base64 of the zlib stream of the text.
std::string CompressReply(const std::string& text);
// A helper script as the pay center hands it out: "IV#" + AES-CBC of Base64(script) under the secret.
std::string SealHelperScript(const std::string& script, const std::string& secret);
// Equal without an early exit, so timing tells nothing about a signature's correct prefix.
bool SameSignature(const std::string& expected, const std::string& given);

}  // namespace holdout::paysandbox
