#pragma once
// The payment screens as the menu makes them, against the real payment sandbox on a free
// loopback port, over an in-memory profile. A test buys a pack, pays (or not) on the sandbox's
// checkout page with a plain HTTP client, as a browser would, and reads what the payment
// configuration reported. Every log line is kept; none may hold a secret.

#include <httplib.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/PaymentScreens.h"
#include "net/config/ServerSettings.h"
#include "payment/DepositInfoUI.h"
#include "payment/FunctionDefine.h"
#include "payment/PayWebViewCanvas.h"
#include "paysandbox/sandbox/PaySandbox.h"
#include "platform/core/Log.h"
#include "platform/device/DesktopDevice.h"
#include "platform/http/HttpFixture.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"

namespace holdout::testing {

struct PaymentFixture : HttpFixture {
    static constexpr const char* kAuthKey = "payment-test-auth-key-51c2";
    static constexpr const char* kEncryptKey = "payment-test-k16";
    static constexpr const char* kAppSecret = "payment-test-app-secret-9d8e7f6a";

    std::unique_ptr<ProfileDatabase> profile = ProfileDatabase::OpenInMemory();
    std::unique_ptr<paysandbox::PaySandbox> sandbox;
    std::vector<std::string> logLines;
    std::vector<std::string> succeeded, failed;  // product ids, as reported
    std::vector<std::string> opened;              // links handed to the system
    int sink = 0;

    void StartPayment(bool payCenter) {
        if (!engine.GetSystem<TweenSystem>()) engine.AddSystem<TweenSystem>();  // the card form's help grows and shrinks
        ProfileStore::Install(*profile);
        Device::Install(std::make_unique<DesktopDevice>([this](const std::string& url) {
            opened.push_back(url);
            return true;
        }));
        sink = Log::AddSink([this](const LogLine& line) { logLines.push_back(line.text); });
        paysandbox::SandboxSettings settings;
        settings.keys = {kAuthKey, kEncryptKey, true, "payment-test-app", kAppSecret};
        sandbox = std::make_unique<paysandbox::PaySandbox>(settings);
        std::string error;
        ASSERT_TRUE(sandbox->Bind(error)) << error;
        sandbox->Start();
        ServerSettings::Use(Config(payCenter));
        CreatePaymentServices(*scene);
        Frame();
        FunctionDefine& define = *FunctionDefine::Instance();
        define.chargeSuccessCallBackParams1.Add([this](const Commodity& c) { succeeded.push_back(c.productId); });
        define.chargeFailCallBackParams1.Add([this](const Commodity& c) { failed.push_back(c.productId); });
    }

    void TearDown() override {
        HttpFixture::TearDown();
        if (sandbox) sandbox->Stop();
        Log::RemoveSink(sink);
        for (const std::string& line : logLines)
            for (const char* secret : {kAuthKey, kEncryptKey, kAppSecret})
                EXPECT_EQ(line.find(secret), std::string::npos) << "a secret reached the log: " << line;
        ProfileStore::Uninstall();
        Device::Install(nullptr);
    }

    ServerConfig Config(bool payCenter) const {
        ServerConfig c;
        c.payCenterUrl = sandbox->baseUrl();
        c.payCenterAppKey = "payment-test-app";
        c.payCenterAppSecret = kAppSecret;
        c.isOpenMessageEncrypt = true;
        c.messageEncryptKey = kEncryptKey;
        c.authKey = kAuthKey;
        c.buildCode = "payment-test";
        c.isPayCenter = payCenter;
        c.serverEmail = "support@holdout.invalid";
        return c;
    }

    static Commodity Pack(int id, double amount, double count, const std::string& productId) {
        Commodity c;
        c.id = c.posision = id;
        c.amount = amount;
        c.extra_items = std::map<std::string, double>{{"2", count}};
        c.productId = productId;
        return c;
    }

    DepositInfoUI& deposit() { return *DepositInfoUI::Instance(); }
    PayWebViewCanvas& page() { return *PayWebViewCanvas::Instance(); }

    static void Click(const std::string& path) {
        GameObject* object = GameObject::Find(path);
        ASSERT_TRUE(object) << "nothing active at " << path;
        Button* button = object->GetComponent<Button>();
        ASSERT_TRUE(button) << path << " is no button";
        button->Press();
    }

    // Opens the deposit screen for `pack`, presses PayPal and waits for the payment page.
    void BuyWithPaypal(const Commodity& pack) {
        deposit().Show(pack);
        Frame();
        Click("Channels/paypal");
        ASSERT_TRUE(StepUntil([&] { return page().gameObject().activeSelf(); })) << "no payment page opened";
    }

    // The sandbox's number of the order on the payment page (the charge server's path names its
    // orders by id only).
    std::string OrderNo() {
        const PayWebViewParams& params = page().parameters();
        if (!params.order_no.empty()) return params.order_no;
        auto order = sandbox->orders().FindByOrderId(params.order_id);
        return order ? order->orderNo : "";
    }

    // What the player's browser does on the checkout page: open it, then press Pay or Cancel.
    void PressOnCheckout(const std::string& action) {
        httplib::Client browser(sandbox->baseUrl());
        const std::string orderNo = OrderNo();
        ASSERT_TRUE(browser.Get("/checkout/paypal?order_no=" + orderNo));
        ASSERT_TRUE(browser.Post(action, httplib::Params{{"order_no", orderNo}}));
    }

    // Switches the sandbox over its admin API, as a test from outside would.
    void Admin(const std::string& path, const std::string& body) {
        httplib::Client admin(sandbox->baseUrl());
        auto res = admin.Post("/admin/" + path, body, "application/json");
        ASSERT_TRUE(res && res->status == 200) << path << " refused " << body;
    }

    bool Logged(const std::string& part) const {
        for (const std::string& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace holdout::testing
