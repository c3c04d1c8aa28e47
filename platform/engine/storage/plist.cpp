/*
 * Parses an XML property list from the assets and copies its tree into a JSON value by recursion
 * over arrays and dictionaries. The parsed tree is freed once the copy is made.
 */
#include "engine/storage/plist.h"

#include <plist/plist.h>

#include <cstdlib>

#include "engine/storage/assets.h"

namespace engine {
namespace {

Json::Value converted(plist_t node);

// Turns the library's getters, which write through a pointer, into a returned value; it starts at
// zero in case the getter writes nothing.
template <class T>
T scalar(plist_t node, void (*get)(plist_t, T*)) {
    T value{};
    get(node, &value);
    return value;
}

Json::Value convertedArray(plist_t node) {
    Json::Value array(Json::arrayValue);
    for (uint32_t i = 0; i < plist_array_get_size(node); ++i)
        array.append(converted(plist_array_get_item(node, i)));
    return array;
}

Json::Value convertedDictionary(plist_t node) {
    Json::Value object(Json::objectValue);
    const std::unique_ptr<void, decltype(&free)> iterator(scalar(node, plist_dict_new_iter), free);
    while (true) {
        char* key = nullptr;
        plist_t item = nullptr;
        // The key is allocated for the caller, who frees it below, while the item still belongs to
        // the dictionary. A null item marks the end, and no key is left to free then.
        plist_dict_next_item(node, iterator.get(), &key, &item);
        if (!item) return object;
        object[key] = converted(item);
        free(key);
    }
}

Json::Value converted(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: return scalar(node, plist_get_bool_val) != 0;
        // The cast keeps the 64 bits, so values from 2^63 up come out negative: 2^64 - 1 becomes
        // -1.
        case PLIST_UINT: return static_cast<Json::Int64>(scalar(node, plist_get_uint_val));
        case PLIST_REAL: return scalar(node, plist_get_real_val);
        case PLIST_STRING: return plist_get_string_ptr(node, nullptr);
        case PLIST_ARRAY: return convertedArray(node);
        case PLIST_DICT: return convertedDictionary(node);
        // Other types become null, and so does a null node, which is how a missing or malformed
        // list ends up.
        default: return {};
    }
}

}  // namespace

Json::Value loadPlist(const std::string& name) {
    const std::string text = readAsset(name);
    plist_t root = nullptr;
    if (!text.empty()) plist_from_xml(text.data(), static_cast<uint32_t>(text.size()), &root);
    const std::unique_ptr<void, decltype(&plist_free)> owner(root, plist_free);
    return converted(root);
}

}  // namespace engine
