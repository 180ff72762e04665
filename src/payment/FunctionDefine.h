#pragma once
// The payment configuration of this build and the two charge outcomes. The configuration comes
// from the server settings (a file and the environment, see ServerConfigLoader), copied here
// when the single instance is created; the code never writes it. Whichever payment screen learns
// how a charge ended reports it here, and the purchase entry listens.

#include <array>
#include <string>

#include "common/SceneSingleton.h"
#include "payment/CallbackDef.h"

namespace holdout {

class FunctionDefine final : public SceneSingleton<FunctionDefine> {
public:
    static inline const std::array<std::string, 2> permissionStr{"android.permission.READ_PHONE_STATE",
                                                                 "android.permission.ACCESS_NETWORK_STATE"};

    // Calls every success callback with `commodity`.
    void OnChargeSucc(const Commodity& commodity);
    // Logs the commodity's id and calls every failure callback; the other arguments go no further.
    void OnChargeFailed(const Commodity& commodity, int errorCode, const std::string& errorMsg, bool isCallBack);

    std::string payCenterUrl;
    std::string payCenterAppKey;
    std::string payCenterAppSecret;
    bool isOpenMessageEncrypt = false;
    std::string messageEncryptKey;
    std::string authKey;
    std::string buildCode;
    bool isPayCenter = false;
    std::string serverEmail;
    CallbackDef::OnCallBackParams1_Commodity chargeSuccessCallBackParams1;
    CallbackDef::OnCallBackParams1_Commodity chargeFailCallBackParams1;
    int userId = 0;

protected:
    void InitInstance() override;
};

}  // namespace holdout
