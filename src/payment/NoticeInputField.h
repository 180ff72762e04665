#pragma once
// One validated field of a payment form, over the element's input field: its mode filters every
// typed character, card numbers are grouped in fours and expiry dates formatted as MM/YYYY while
// they are typed, and each check shows a right mark, or a wrong mark with its message, in the
// element's "Notice" panel. The field keeps no copy of what is typed and writes nothing to the log
// but layout faults (by object path).
//
// The element holds the input field and may have the children "Title" (a label), "Placeholder"
// (a label) and "Notice" with "Text" (a label), "W" (the wrong mark) and "R" (the right mark).
// The field is bound to its control by address: it neither copies nor moves.

#include <optional>
#include <string>
#include <string_view>

#include "payment/BaseCell.h"
#include "payment/NIFType.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class InputField;
class Label;

class NoticeInputField : public BaseCell {
public:
    class NoticePanel : public BaseCell {
    public:
        explicit NoticePanel(Transform& panel);
        void Clear() { SetActiveSelf(false); }
        void SetR(std::string_view text) { Show(false, text); }
        void SetW(std::string_view text) { Show(true, text); }

        Ref<Label> text_desc;
        ObjectRef gob_w, gob_r;

    private:
        void Show(bool wrong, std::string_view text);
    };

    static constexpr std::string_view kCardNumberMessage = "Please enter the correct credit card number";
    static constexpr std::string_view kDateMessage = "Please enter the correct credit card date";
    static constexpr std::string_view kYearDigitsMessage = "Please enter 2 or 4 digit year";
    static constexpr std::string_view kYearMessage = "Please enter the correct year";
    static constexpr std::string_view kCvcMessage = "Please enter the correct credit card CVC";
    static constexpr std::string_view kFirstNameMessage = "Please enter the correct First Name";
    static constexpr std::string_view kLastNameMessage = "Please enter the correct Last Name";
    static constexpr std::string_view kEmailMessage = "Email format is not correct";
    static constexpr std::string_view kPasswordMessage = "Password format is not correct";
    static constexpr std::string_view kInviteCodeMessage = "Code format is not correct";
    static constexpr std::string_view kCashMessage = "Please enter the correct amount!";
    static constexpr std::string_view kCountryMessage = "Please enter the correct country!";
    static constexpr std::string_view kProvinceMessage = "Please enter the correct province/state!";
    static constexpr std::string_view kCityMessage = "Please enter the correct town/city!";
    static constexpr std::string_view kAddressMessage = "Please enter correct address!";
    static constexpr std::string_view kZipCodeMessage = "Please enter the correct zip code!";
    static constexpr std::string_view kBirthdayMessage = "Please enter correct birthday!";
    static constexpr std::string_view kPhoneNumberMessage = "Please enter correct phone number!";
    static constexpr std::string_view kDefaultMessage = "Please enter correct format!";

    // Sets the "Title" label to `title` unless it is empty, then Init(mode).
    NoticeInputField(Transform& element, std::string_view title, NIFType mode);
    ~NoticeInputField();
    NoticeInputField(const NoticeInputField&) = delete;
    NoticeInputField& operator=(const NoticeInputField&) = delete;

    // Takes over the control's change event (earlier listeners are removed), hides the notice,
    // clears InputClearNotice's opt-out and installs the mode.
    void Init(NIFType mode);
    // Replaces any earlier character filter with the one of Mode.
    void InitMode();

    const std::string& Value() const;
    // Writes the text; the change handling runs as for typing (a card number is grouped).
    void Value(std::string_view text);
    void ValueNoNotify(std::string_view text) { Value(text); }
    // Writes `text` unless it is empty.
    void SetValue(std::string_view text);
    void SetPlaceholderText(std::string_view text);
    int LimitLength() const;
    void LimitLength(int characters);
    bool ReadOnly() const;
    void ReadOnly(bool readOnly);

    // The text with every space removed, and its scrambled Base64 form.
    std::string ToCardNumber() const;
    std::string Base64Number() const;

    // The check of the mode where one suits it (Email, EnName), without the right mark; false
    // for every other mode.
    bool CheckModeValue();

    // Each check returns whether the text passes; a failure shows the wrong mark with its
    // message, a pass with showR shows the right mark with no text.
    bool CheckCardNumber(bool showR);   // 14 digits or more, Luhn-valid
    bool CheckDateLen7(bool showR);     // MM/YY or MM/YYYY, this year to 2099
    bool CheckDateLen7(bool showR, int currentYear);
    bool CheckDateLen5(bool showR);
    bool CheckCVC(bool showR);
    bool CheckFirstName(bool showR);
    bool CheckLastName(bool showR);
    bool CheckEmail(bool showR);
    bool CheckPassword(bool showR);
    bool CheckInviteCode();
    // At least 2 characters; the limit is not compared, as a cash text may carry its "$".
    bool CheckCash(double limit);
    // A plain decimal of at least `limit`.
    bool CheckCashNoMark(double limit);
    bool CheckCountry() { return NotEmpty(kCountryMessage); }
    bool CheckCountryCode() { return NotEmpty(kCountryMessage); }
    bool CheckProvince() { return NotEmpty(kProvinceMessage); }
    bool CheckCity() { return NotEmpty(kCityMessage); }
    bool CheckAddress() { return NotEmpty(kAddressMessage); }
    bool CheckZipCode() { return NotEmpty(kZipCodeMessage); }
    bool CheckZipCodeUS() { return NotEmpty(kZipCodeMessage); }
    bool CheckBirthday() { return NotEmpty(kBirthdayMessage); }
    bool CheckPhoneNumber() { return NotEmpty(kPhoneNumberMessage); }
    bool CheckDefault() { return NotEmpty(kDefaultMessage); }

    Ref<InputField> inputField;
    std::optional<NoticePanel> noticePanel;  // none: checks still answer, without marks
    NIFType Mode = NIFType::Null;            // change it through Init
    bool InputClearNotice = true;            // any change of the text hides the notice

private:
    void OnValueChanged();
    void GroupCardNumber(InputField& field);
    void FormatDate(InputField& field);
    void SetTextCaretAtEnd(InputField& field, std::u32string_view text);
    bool Verdict(bool passes, std::string_view message, bool showR);
    bool NotEmpty(std::string_view message) { return Verdict(!Value().empty(), message, false); }

    int lastLength = 0;  // characters after the previous change, for the live formatting
};

}  // namespace holdout
