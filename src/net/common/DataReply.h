#pragma once
// A reply whose "data" member is a DataT, on either server's reply base (which reads and writes
// the rest of the members).

#include "net/common/JsonFields.h"

namespace holdout {

template <class Base, class DataT>
class DataReply : public Base {
public:
    void FromJson(const Json& json) override {
        Base::FromJson(json);
        JsonReader{json}("data", data);
    }
    Json ToJsonValue() const override {
        Json json = Base::ToJsonValue();
        json["data"] = data;
        return json;
    }

    DataT data;
};

}  // namespace holdout
