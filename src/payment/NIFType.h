#pragma once
// The input modes of a validated payment field: which characters it takes, how it formats what
// is typed, and which check suits it. The numbers are fixed.

#include <string>

#include "platform/ui/InputField.h"

namespace holdout {

enum class NIFType {
    Null = 0,
    Email = 1,
    CardNumber = 2,
    CreditDate = 3,
    EnName = 4,
    CVC = 5,
    Cash = 6,
    CashNoMark = 7,
    MMDDYYYY = 8,
    Numbers = 9,
    InviteCode = 10,
    PhoneNumber = 11,
    Password = 12,
    ZipCode = 13,
    ZipCodeUS = 14,
    CountryCode = 15,
    State = 16,
    City = 17,
};

// The filter of a mode for the control's typed characters (a character to insert, or 0 to
// refuse it); empty for the modes that take everything or leave it to the content type.
InputField::Validator CharacterFilterOf(NIFType mode);

}  // namespace holdout
