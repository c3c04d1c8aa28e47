/*
 * Gathers what the host reports about the device into a new object on each call, so that callers
 * can add to it without affecting each other; the larger set extends the smaller.
 */
#include "services/device_params.h"

#include "app/local_info.h"
#include "app/prelude.h"

namespace niu {

Json::Value deviceParams() {
    return json::object({{"device_name", localInfo::getDeviceName()},
                         {"os_version", localInfo::getOSVersion()},
                         {"net_type", localInfo::getAdapterType()},
                         {"device_no", localInfo::getDeviceNO()}});
}

Json::Value signInParams() {
    Json::Value params = deviceParams();
    params["mnick"] = localInfo::getDeviceName();
    params["mobileOperator"] = localInfo::getMobileOperator();
    params["uuid"] = localInfo::getUUID();
    return params;
}

}  // namespace niu
