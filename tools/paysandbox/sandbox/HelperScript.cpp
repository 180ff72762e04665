#include "paysandbox/sandbox/HelperScript.h"

#include "paysandbox/sandbox/CheckoutPages.h"
#include "platform/crypto/Base64.h"

namespace holdout::paysandbox {

std::string HelperScript::Source() {
    return std::string("function all(){var c=document.getElementById('code');if(c&&!c.value){c.value='") +
           CheckoutPages::kSecureCode + "';}}";
}

std::string HelperScript::Base64Text() { return Base64Encode(Source()); }

}  // namespace holdout::paysandbox
