/*
 * Ties a form field to its control and notice panel. Init finds both, hooks the change event and
 * installs the mode's character filter; from then on a change of the text first hides the notice,
 * then reformats card numbers and dates in place. Formatting writes through SetText, which can
 * bring the change handling back in, so formatted text must come out of the same formatter
 * unchanged. The checks read the current text and end in Verdict, which sets the marks. The
 * control is looked up through its reference at each use, so a missing one reads as empty text.
 */
#include "payment/NoticeInputField.h"

#include <algorithm>
#include <cstdlib>

#include "net/common/LocalClock.h"
#include "payment/CreditCard.h"
#include "payment/InputChars.h"
#include "platform/core/Log.h"
#include "platform/render/Utf8.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace holdout {
namespace {

// Value() returns a reference, so the case without a control needs a string that outlives the
// call.
const std::string kNoText;

// An empty string is refused, so a date that ends at its slash has no valid year.
bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Label* LabelAt(Transform& element, std::string_view child) {
    Transform* found = element.Find(child);
    return found ? found->gameObject().GetComponent<Label>() : nullptr;
}

// The message of the first rule an expiry date breaks, or "" when it is good: MM/YY or MM/YYYY
// (the month is held below 13 by the typing), a year from `currentYear` to 2099. Two year
// digits are in this century; four are the year itself.
std::string_view DateFault(std::string_view date, int currentYear) {
    std::size_t slash = date.find('/');
    if (date.size() < 4 || slash == std::string_view::npos) return NoticeInputField::kDateMessage;
    // With the slash at index 2, length 5 means a two-digit year and length 7 a four-digit one;
    // "05/202" has length 6 and gets the message about year digits.
    if (date.size() != 5 && date.size() != 7) return NoticeInputField::kYearDigitsMessage;
    std::string_view digits = date.substr(slash + 1);
    if (!AllDigits(digits)) return NoticeInputField::kDateMessage;
    int y = std::atoi(std::string(digits).c_str());
    // "05/27" gives y = 27 and the year 2027; "05/2027" gives 2027 directly. The size test keeps
    // "0027" as the year 27, which the range then refuses, where the value alone would turn it
    // into 2027.
    int year = digits.size() == 4 || y > 99 ? y : 2000 + y;
    if (year > 2099 || year < currentYear) return NoticeInputField::kYearMessage;
    return {};
}

// Digits with at most one "." that does not lead ("12." reads 12).
bool IsPlainDecimal(std::string_view text, double& value) {
    // The empty test comes first because text[0] needs a character. `value` is written on success
    // alone.
    if (text.empty() || text[0] == '.' || std::count(text.begin(), text.end(), '.') > 1) return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); })) return false;
    // strtod needs a terminating zero, which a string_view does not promise, hence the copy.
    value = std::strtod(std::string(text).c_str(), nullptr);
    return true;
}

// ASCII letters alone change; other bytes pass through, so UTF-8 sequences stay whole.
std::string Lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

// A child that is missing leaves its reference empty, and Show skips that part.
NoticeInputField::NoticePanel::NoticePanel(Transform& panel) : BaseCell(panel) {
    text_desc = LabelAt(panel, "Text");
    if (Transform* w = panel.Find("W")) gob_w = &w->gameObject();
    if (Transform* r = panel.Find("R")) gob_r = &r->gameObject();
}

void NoticeInputField::NoticePanel::Show(bool wrong, std::string_view text) {
    SetActiveSelf(true);
    // The two marks exclude each other, so a mark left from the previous verdict is switched off
    // here.
    if (GameObject* w = gob_w.Get()) w->SetActive(wrong);
    if (GameObject* r = gob_r.Get()) r->SetActive(!wrong);
    if (Label* desc = text_desc.Get()) desc->text = std::string(text);
}

NoticeInputField::NoticeInputField(Transform& element, std::string_view title, NIFType mode) : BaseCell(element) {
    if (!title.empty()) {
        Label* label = LabelAt(element, "Title");
        // A missing label is reported but not fatal: the field still gets its mode and its checks.
        if (!label) Log::Error("the field " + element.gameObject().Path() + " has no Title label");
        if (label) label->text = std::string(title);
    }
    Init(mode);
}

NoticeInputField::~NoticeInputField() {
    // The listener captures this object's address and the control may live longer, so it has to
    // go. The character filter may stay, as it captures nothing of this object.
    if (InputField* field = inputField.Get()) field->onValueChanged.RemoveFirstOf(this);
}

void NoticeInputField::Init(NIFType mode) {
    InputClearNotice = true;
    // Unhooked before the new lookup, because a repeated Init may find a different control and the
    // old one would keep calling here.
    if (InputField* old = inputField.Get()) old->onValueChanged.RemoveFirstOf(this);
    GameObject* element = gameObject();
    inputField = element ? element->GetComponent<InputField>() : nullptr;
    if (InputField* field = inputField.Get()) {
        // This drops other code's listeners too, so anyone else who wants the change event must
        // add theirs after Init.
        field->onValueChanged.Clear();
        field->onValueChanged.Add([this](const std::string&) { OnValueChanged(); }, this);
    } else if (element) {
        Log::Error("the field " + element->Path() + " has no input field");
    }
    // Dropped first, so that an element without a "Notice" child ends with no panel instead of the
    // previous one.
    noticePanel.reset();
    if (Transform* notice = element ? element->transform().Find("Notice") : nullptr) {
        noticePanel.emplace(*notice);
        noticePanel->Clear();
    }
    // Set before InitMode, which picks the filter from it.
    Mode = mode;
    InitMode();
}

void NoticeInputField::InitMode() {
    InputField* field = inputField.Get();
    if (!field) return;
    field->onValidateInput = CharacterFilterOf(Mode);
    // For the other modes the content type and length limit stay as the control has them.
    if (Mode == NIFType::ZipCodeUS) {
        field->contentType = ContentType::IntegerNumber;
        field->characterLimit = 5;
    }
}

const std::string& NoticeInputField::Value() const {
    InputField* field = inputField.Get();
    return field ? field->text() : kNoText;
}

void NoticeInputField::Value(std::string_view text) {
    if (InputField* field = inputField.Get()) field->SetText(std::string(text));
}

void NoticeInputField::SetValue(std::string_view text) {
    if (!text.empty()) Value(text);
}

void NoticeInputField::SetPlaceholderText(std::string_view text) {
    Transform* element = transform();
    if (Label* label = element ? LabelAt(*element, "Placeholder") : nullptr) label->text = std::string(text);
}

int NoticeInputField::LimitLength() const {
    InputField* field = inputField.Get();
    return field ? field->characterLimit : 0;
}

void NoticeInputField::LimitLength(int characters) {
    if (InputField* field = inputField.Get()) field->characterLimit = characters;
}

bool NoticeInputField::ReadOnly() const {
    InputField* field = inputField.Get();
    return field && field->readOnly;
}

void NoticeInputField::ReadOnly(bool readOnly) {
    if (InputField* field = inputField.Get()) field->readOnly = readOnly;
}

std::string NoticeInputField::ToCardNumber() const {
    std::string number = Value();
    std::erase(number, ' ');
    return number;
}

std::string NoticeInputField::Base64Number() const { return CreditCard::Encrypt(ToCardNumber()); }

bool NoticeInputField::CheckModeValue() {
    if (Mode == NIFType::Email) return CheckEmail(false);
    if (Mode == NIFType::EnName) return CheckFirstName(false);
    return false;
}

void NoticeInputField::OnValueChanged() {
    if (InputClearNotice && noticePanel) noticePanel->Clear();
    InputField* field = inputField.Get();
    if (!field) return;
    if (Mode == NIFType::CardNumber) GroupCardNumber(*field);
    if (Mode == NIFType::CreditDate) FormatDate(*field);
}

// Only growth is regrouped, so deleting a space or a digit is never undone under the caret.
void NoticeInputField::GroupCardNumber(InputField& field) {
    std::u32string chars = Utf8Decode(field.text());
    if (chars.empty()) return;
    int length = static_cast<int>(chars.size());
    if (length > lastLength) {
        // Read before SetText, since writing the text may move the caret.
        int caret = field.caretPosition();
        std::erase(chars, U' ');
        std::u32string grouped;
        for (std::size_t i = 0; i < chars.size(); ++i) {
            grouped += chars[i];
            // The space follows the fourth digit at once, even at the end: "1234" becomes "1234 ".
            // If the player deletes it, the shorter text is left alone, and typing 5 next gives
            // "1234 5".
            if (i % 4 == 3) grouped += U' ';
        }
        field.SetText(Utf8Encode(grouped));
        // The caret moves by the change in length: after the fourth digit it goes from 4 to 4 + 5
        // - 4 = 5, past the new space. An insertion in the middle that leaves the length unchanged
        // keeps the caret where it was.
        field.SetCaretPosition(caret + static_cast<int>(grouped.size()) - length);
    }
    lastLength = static_cast<int>(Utf8Length(field.text()));
}

// Month first: a lone 2 to 9 is a month of its own (5 gives 05/), a first digit 1 takes a second
// only while the month stays below 13, and the "/" comes by itself.
void NoticeInputField::FormatDate(InputField& field) {
    std::u32string chars = Utf8Decode(field.text());
    auto digit = [](char32_t c) { return c >= '0' && c <= '9'; };
    switch (chars.size()) {
        case 0:
            return;
        case 1:
            if (chars[0] == '/') {
                field.SetText("");
            } else if (chars[0] >= '2' && chars[0] <= '9') {
                SetTextCaretAtEnd(field, U"0" + chars + U"/");
            }
            break;
        case 2:
            if (chars[1] == '/') {
                // A slash typed after one digit completes the month: "1/" becomes "01/". After "0"
                // there is no month yet, so the slash is taken back.
                SetTextCaretAtEnd(field, chars[0] == '0' ? U"0" : U"0" + chars);
            } else if (lastLength == 1 && digit(chars[0]) && digit(chars[1])) {
                int month = (chars[0] - '0') * 10 + (chars[1] - '0');
                SetTextCaretAtEnd(field, month >= 13 ? chars.substr(0, 1) : chars + U"/");
            } else {
                field.SetCaretPosition(2);
            }
            break;
        case 3:
            // The slash can be absent here after it was deleted: typing 2 after "05" gives "052",
            // which becomes "05/2".
            SetTextCaretAtEnd(field, chars[2] == '/' ? chars : chars.substr(0, 2) + U"/" + chars.substr(2));
            break;
        default:
            break;
    }
    // Counted from the field and not from `chars`, since the cases above may have rewritten the
    // text.
    lastLength = static_cast<int>(Utf8Length(field.text()));
}

void NoticeInputField::SetTextCaretAtEnd(InputField& field, std::u32string_view text) {
    field.SetText(Utf8Encode(text));
    // The caret follows the text the field holds after the write, not the text passed in.
    field.SetCaretPosition(static_cast<int>(Utf8Length(field.text())));
}

// A failure shows its mark whatever showR says. A pass without showR leaves the panel as it is, so
// it does not hide an earlier wrong mark.
bool NoticeInputField::Verdict(bool passes, std::string_view message, bool showR) {
    if (!passes) {
        if (noticePanel) noticePanel->SetW(message);
        return false;
    }
    if (showR && noticePanel) noticePanel->SetR("");
    return true;
}

bool NoticeInputField::CheckCardNumber(bool showR) {
    std::string number = ToCardNumber();
    // Spaces are gone by now, so the length counts digits: 14 of them take 17 characters in the
    // grouped field.
    return Verdict(number.size() >= 14 && CreditCard::IsLuhnValid(number), kCardNumberMessage, showR);
}

// tm_year counts from 1900, so 125 stands for 2025. The overload below takes the year as an
// argument and does not depend on the clock.
bool NoticeInputField::CheckDateLen7(bool showR) { return CheckDateLen7(showR, LocalClock::Now().tm_year + 1900); }

bool NoticeInputField::CheckDateLen7(bool showR, int currentYear) {
    // The view points at one of the class's constant messages or is empty, so it stays valid after
    // the text it judged has gone.
    std::string_view fault = DateFault(Value(), currentYear);
    return Verdict(fault.empty(), fault, showR);
}

// Tests the shape alone; the year is compared in CheckDateLen7.
bool NoticeInputField::CheckDateLen5(bool showR) {
    return Verdict(Utf8Length(Value()) >= 5 && Value().find('/') != std::string::npos, kDateMessage, showR);
}

bool NoticeInputField::CheckCVC(bool showR) { return Verdict(Utf8Length(Value()) >= 3, kCvcMessage, showR); }
bool NoticeInputField::CheckFirstName(bool showR) { return Verdict(!Value().empty(), kFirstNameMessage, showR); }
bool NoticeInputField::CheckLastName(bool showR) { return Verdict(!Value().empty(), kLastNameMessage, showR); }

bool NoticeInputField::CheckEmail(bool showR) {
    // Lowered for the test alone, because IsEmailString refuses capitals; the field keeps its text
    // as it is.
    return Verdict(HelperFuncs::IsEmailString(Lowered(Value())), kEmailMessage, showR);
}

bool NoticeInputField::CheckPassword(bool showR) {
    return Verdict(Utf8Length(Value()) >= 6, kPasswordMessage, showR);
}

bool NoticeInputField::CheckInviteCode() { return Verdict(Utf8Length(Value()) == 6, kInviteCodeMessage, false); }

bool NoticeInputField::CheckCash(double) { return Verdict(Utf8Length(Value()) >= 2, kCashMessage, false); }

bool NoticeInputField::CheckCashNoMark(double limit) {
    double amount = 0;
    // The order matters: `amount` is meaningful once IsPlainDecimal has accepted the text. With a
    // limit of 10, "12." passes as 12, "9.99" fails on the amount and "$12" on its form.
    return Verdict(IsPlainDecimal(Value(), amount) && amount >= limit, kCashMessage, false);
}

}  // namespace holdout
