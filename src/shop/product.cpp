/*
 * Converts products between JSON and the struct by two tables, which pair each field with its key
 * in the pay centre's reply and its key in the cache. Both readers and toCache walk the same
 * tables, so a field without a row is neither read nor stored.
 */
#include "shop/product.h"

namespace niu {
namespace {

/// The pay centre and the cache name the same field differently.
struct Keys {
    const char* reply;
    const char* cache;
};

constexpr std::pair<int product::*, Keys> kNumbers[] = {
    {&product::gid, {"gid", "pid"}},
    {&product::type, {"type", "ptype"}},
    {&product::exchangenum, {"exchangenum", "pNowMoney"}},
    {&product::label, {"label", "pLabel"}},
    {&product::price_int, {"price_int", "priceint"}},
    {&product::exptime, {"exptime", "vipDays"}},
    {&product::pmode, {"pmode", "pmode"}},
};

constexpr std::pair<std::string product::*, Keys> kTexts[] = {
    {&product::name, {"name", "pname"}},   {&product::originmoney, {"originmoney", "pOriginMoney"}},
    {&product::img, {"img", "pImgURL"}},   {&product::desc, {"desc", "pDes"}},
    {&product::price, {"price", "price"}}, {&product::identifier, {"identifier", "identifier"}},
};

// The member pointer picks the column of Keys: with &Keys::cache the gid is read from "pid", with
// &Keys::reply from "gid".
product read(const Json::Value& element, const char* Keys::*naming) {
    product goods;
    for (const auto& [field, keys] : kNumbers) goods.*field = json::getInt(element, keys.*naming);
    for (const auto& [field, keys] : kTexts) goods.*field = json::getString(element, keys.*naming);
    return goods;
}

}  // namespace

product product::fromReply(const Json::Value& element) {
    return read(element, &Keys::reply);
}

product product::fromCache(const Json::Value& element) {
    return read(element, &Keys::cache);
}

// Writes under the cache names, so the result is for fromCache and not for fromReply: an
// exchangenum of 5000 becomes "pNowMoney": 5000.
Json::Value product::toCache() const {
    Json::Value element = json::object();
    for (const auto& [field, keys] : kNumbers) element[keys.cache] = this->*field;
    for (const auto& [field, keys] : kTexts) element[keys.cache] = this->*field;
    return element;
}

}  // namespace niu
