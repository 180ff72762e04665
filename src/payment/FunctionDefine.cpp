/*
 * Prepares the payment singleton in one pass: it asks for missing device permissions, sets the
 * server clock from the device's, settles the player's id and copies the server configuration into
 * the public fields. Afterwards the object is a relay: a charge outcome handed in goes straight to
 * the matching callback list, on the caller's own call.
 */
#include "payment/FunctionDefine.h"

#include <ctime>

#include "common/DebugLog.h"
#include "common/RandomCenter.h"
#include "net/common/ServerTimeTool.h"
#include "net/config/ServerSettings.h"
#include "net/gameserver/Commodity.h"
#include "platform/device/Device.h"
#include "platform/store/ProfileStore.h"

namespace holdout {
namespace {

constexpr const char* kUserIdKey = "Cindergate_UserId";
constexpr int kFirstUserId = 10000;
constexpr int kUserIdEnd = 50000;

void AskForPermissions() {
    Device& device = Device::Current();
    for (const std::string& permission : FunctionDefine::permissionStr)
        if (!device.IsPermissionGranted(permission)) device.RequestPermission(permission);
}

// Created once and kept: orders and the support e-mail name the player by it.
int LoadOrCreateUserId() {
    // Zero stands for "no id stored yet", so 0 itself could not serve as an id; drawn ids start at
    // 10000.
    int id = ProfileStore::ReadInt(kUserIdKey);
    if (id != 0) return id;
    id = RandomCenter::Instance().GetIntRange(kFirstUserId, kUserIdEnd);
    ProfileStore::WriteInt(kUserIdKey, id);
    // Flushed at once, so that a crash soon after the first start does not cost the player this
    // id.
    ProfileStore::Flush();
    return id;
}

}  // namespace

void FunctionDefine::InitInstance() {
    AskForPermissions();
    ServerTimeTool::Set(static_cast<double>(std::time(nullptr)));
    userId = LoadOrCreateUserId();
    ServerSettings::SetUserId(userId);

    // The settings are held by reference but the fields below are copies, so a later change of the
    // settings does not reach them by itself.
    const ServerConfig& config = ServerSettings::Config();
    payCenterUrl = config.payCenterUrl;
    payCenterAppKey = config.payCenterAppKey;
    payCenterAppSecret = config.payCenterAppSecret;
    isOpenMessageEncrypt = config.isOpenMessageEncrypt;
    messageEncryptKey = config.messageEncryptKey;
    authKey = config.authKey;
    buildCode = config.buildCode;
    isPayCenter = config.isPayCenter;
    serverEmail = config.serverEmail;
}

void FunctionDefine::OnChargeSucc(const Commodity& commodity) { chargeSuccessCallBackParams1(commodity); }

void FunctionDefine::OnChargeFailed(const Commodity& commodity, int /*errorCode*/, const std::string& /*errorMsg*/,
                                    bool /*isCallBack*/) {
    DebugLog::Log("OnChargeFailed commondity id = " + std::to_string(commodity.id));
    chargeFailCallBackParams1(commodity);
}

}  // namespace holdout
