#pragma once
// Card numbers and CVCs as the tool may show them: a card number keeps its last four digits, a
// CVC keeps nothing. The request itself is signed and sent with the real values.

#include <string>
#include <string_view>

#include "net/common/JsonFields.h"
#include "net/common/RequestParams.h"

namespace holdout {

bool IsCardKey(std::string_view key);
bool CarriesCardData(const RequestParams& params);
std::string MaskCardValue(std::string_view key, std::string value);

// A URL's query with the values of card keys masked.
std::string MaskCardQuery(const std::string& url);
// A JSON body's card members masked; other text is left as it is.
std::string MaskCardJson(const std::string& body);

}  // namespace holdout
