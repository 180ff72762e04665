#pragma once
// Validated fields on the headless front end: each made on its own element, focused by a click
// and typed into through the event system.

#include <memory>
#include <string>

#include "payment/CardFieldParts.h"
#include "payment/NoticeInputField.h"
#include "platform/render/Utf8.h"
#include "platform/ui/InputDriver.h"
#include "platform/ui/UiFixture.h"

namespace holdout::testing {

struct CardFieldFixture : UiFixture {
    std::unique_ptr<NoticeInputField> Field(NIFType mode, const std::string& name = "if_field") {
        GameObject& element = MakeCardFieldElement(canvas->transform(), name, {0, 0});
        return std::make_unique<NoticeInputField>(element.transform(), "Title", mode);
    }
    // Clicks the field and types `text`, one text event per character.
    void Type(NoticeInputField& field, const std::string& text) {
        ASSERT_EQ(InputDriver(*events).Click(*field.gameObject()), "");
        for (char32_t c : Utf8Decode(text)) events->TextInput(Utf8Encode(c));
    }
    static bool Shown(const ObjectRef& o) { return o && o->activeSelf(); }
};

}  // namespace holdout::testing
