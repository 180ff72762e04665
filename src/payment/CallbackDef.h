#pragma once
// The callback shapes the payment screens hand each other. Multicast ones are Events: handlers
// are added and removed by id.

#include <functional>
#include <string>

#include "platform/core/Event.h"

namespace holdout {

class GameObject;
class Response;
struct Commodity;

struct CallbackDef {
    using OnCallBack1String = std::function<void(const std::string&)>;
    using OnCallBackParamResp = std::function<void(const Response&)>;
    using OnCallBackParams0 = std::function<void()>;
    using OnCallBackParams1 = std::function<void(int status)>;
    using OnCallBackParams1_Commodity = Event<const Commodity&>;
    using OnCallBackParams1_F = std::function<void(float status)>;
    using OnCallBackParams2 = std::function<void(GameObject&)>;
};

}  // namespace holdout
