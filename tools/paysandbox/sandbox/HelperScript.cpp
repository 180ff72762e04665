/*
 * Builds the injected JavaScript as one string, with the two constants spliced in between single
 * quotes, so neither may contain an apostrophe or a backslash.
 */
#include "paysandbox/sandbox/HelperScript.h"

#include "paysandbox/sandbox/CheckoutPages.h"
#include "platform/crypto/Base64.h"

namespace holdout::paysandbox {

std::string HelperScript::Source() {
    const std::string code = CheckoutPages::kSecureCode, title = kRanTitle;
    // Without a code field c is null and fill is falsy, so c.form is never reached.
    return "function all(){"
           "var c=document.getElementById('code'),fill=c&&!c.value;if(fill){c.value='" + code + "';}"
           "var m=document.getElementById('helper');"
           "if(!m){m=document.createElement('p');m.id='helper';document.body.appendChild(m);}"
           "m.textContent='Filled in by the payment helper.';"
           "document.title='" + title + "';if(fill){c.form.submit();}return document.title;}";
}

std::string HelperScript::Base64Text() { return Base64Encode(Source()); }

}  // namespace holdout::paysandbox
