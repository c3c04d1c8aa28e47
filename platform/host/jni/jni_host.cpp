/*
 * Carries calls from the game into static Java methods, and Java's notifications back to the game.
 * On the way out the argument types are checked against the signature, the values are converted
 * inside a local reference frame, and exceptions are cleared before control returns. On the way
 * in, data is copied out of Java's objects first and then handed to the callbacks on the main
 * thread.
 */
#include "host/jni/jni_host.h"

#include "engine/core/main_thread.h"
#include "host/jni/java_strings.h"

namespace host {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
constexpr std::string_view kStringType = "Ljava/lang/String;";

/// The start of the only signature that these arguments fit, as "(IZ)".
std::string parameterTypes(const std::vector<Value>& arguments) {
    // Indexed by the variant's alternative, so both must keep the same order; the assertion
    // compares only their lengths.
    constexpr std::string_view kTypes[] = {"V", "Z", "I", "F", kStringType};
    static_assert(std::size(kTypes) == std::variant_size_v<Value>);
    std::string types = "(";
    for (const Value& argument : arguments) types += kTypes[argument.index()];
    return types + ')';
}

// A string becomes a new local reference. Making it may raise a Java exception, after which most
// JNI functions may not be called, so the caller checks after each value.
jvalue javaValue(JNIEnv* env, const Value& value) {
    jvalue result{};
    if (const auto* flag = std::get_if<bool>(&value)) result.z = *flag;
    if (const auto* number = std::get_if<int>(&value)) result.i = *number;
    if (const auto* real = std::get_if<float>(&value)) result.f = *real;
    if (const auto* text = std::get_if<std::string>(&value)) result.l = toJava(env, *text);
    return result;
}

/// May leave an exception pending, and leaves its local references to the caller's frame.
std::optional<Value> invoke(JNIEnv* env, jclass owner, jmethodID method, std::string_view resultType,
                            const std::vector<Value>& arguments) {
    std::vector<jvalue> values;
    for (const Value& argument : arguments) {
        values.push_back(javaValue(env, argument));
        if (env->ExceptionCheck()) return std::nullopt;
    }
    if (resultType == "Z") return env->CallStaticBooleanMethodA(owner, method, values.data()) != JNI_FALSE;
    if (resultType == "I") return env->CallStaticIntMethodA(owner, method, values.data());
    if (resultType == "F") return env->CallStaticFloatMethodA(owner, method, values.data());
    if (resultType == kStringType) {
        const jobject text = env->CallStaticObjectMethodA(owner, method, values.data());
        if (env->ExceptionCheck()) return std::nullopt;
        return fromJava(env, static_cast<jstring>(text));
    }
    // An unsupported result type, such as "J", ends here before the method has run.
    if (resultType != "V") return std::nullopt;
    env->CallStaticVoidMethodA(owner, method, values.data());
    // An empty Value inside a filled optional: the method ran and has no result, unlike a missing
    // one.
    return Value();
}

bool clearException(JNIEnv* env) {
    const bool pending = env->ExceptionCheck();
    env->ExceptionClear();
    return pending;
}

}  // namespace

JniHost::JniHost(JavaVM* vm) : vm_(vm) {
    JNIEnv* env = environment();
    if (!env) return;
    const jclass found = env->FindClass("tools/LocalInfo");
    if (clearException(env)) return;
    // The local reference dies when the native call returns; a global one may be used later and
    // from other threads.
    class_ = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
}

JniHost::~JniHost() {
    if (JNIEnv* env = environment()) env->DeleteGlobalRef(class_);
}

// A JNIEnv belongs to one thread, so it is asked for anew each time instead of being stored. A
// daemon thread does not hold up the JVM's exit.
JNIEnv* JniHost::environment() const {
    void* env = nullptr;
    if (vm_->GetEnv(&env, kJniVersion) == JNI_EDETACHED) vm_->AttachCurrentThreadAsDaemon(&env, nullptr);
    return static_cast<JNIEnv*>(env);
}

std::optional<Value> JniHost::call(const std::string& name, const std::string& signature,
                                   const std::vector<Value>& arguments) {
    JNIEnv* env = environment();
    const std::string parameters = parameterTypes(arguments);
    // The closing bracket is part of the prefix, so one int fits "(I)V" but not "(II)V". JNI
    // itself would not check the values against the method.
    if (!env || !class_ || !signature.starts_with(parameters)) return std::nullopt;

    std::optional<Value> result;
    // Room for one reference per argument and one for a returned string.
    if (env->PushLocalFrame(static_cast<jint>(arguments.size()) + 1) == JNI_OK) {
        if (const jmethodID method = env->GetStaticMethodID(class_, name.c_str(), signature.c_str()))
            result = invoke(env, class_, method, signature.substr(parameters.size()), arguments);
        env->PopLocalFrame(nullptr);
    }
    // A missing method or one that threw has left an exception, which also voids whatever result
    // was read.
    return clearException(env) ? std::nullopt : result;
}

}  // namespace host

// What Java calls. Each is passed on through the main thread's queue, so Java may call from any thread, and
// from inside one of our own calls.
extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    host::install(std::make_unique<host::JniHost>(vm));
    return host::kJniVersion;
}

JNIEXPORT void JNICALL Java_tools_LocalInfo_updateUserInfo(JNIEnv*, jclass) {
    engine::runOnMainThread([] { host::callbacks().updateUserInfo(); });
}

JNIEXPORT void JNICALL Java_tools_LocalInfo_transferPic(JNIEnv* env, jclass, jbyteArray file) {
    if (!file) return;
    const jsize length = env->GetArrayLength(file);
    // Java's array is valid only during this call, while the task may run later, so the task gets
    // its own copy.
    std::string copy(length, '\0');
    env->GetByteArrayRegion(file, 0, length, reinterpret_cast<jbyte*>(copy.data()));
    engine::runOnMainThread([bytes = std::move(copy)] { host::callbacks().transferPic(bytes); });
}

JNIEXPORT void JNICALL Java_tools_LocalInfo_sendSMSisOK1(JNIEnv*, jclass, jint result) {
    engine::runOnMainThread([result] { host::callbacks().sendSMSisOK1(result); });
}

JNIEXPORT void JNICALL Java_tools_LocalInfo_sendSMSisOK(JNIEnv* env, jclass, jint result, jstring productName,
                                                        jint source) {
    // The capture converts the name here, on the calling thread, where env and productName are
    // valid.
    engine::runOnMainThread([result, name = host::fromJava(env, productName), source] {
        host::callbacks().sendSMSisOK(result, name, source);
    });
}

JNIEXPORT void JNICALL Java_tools_LocalInfo_loginQQRet(JNIEnv* env, jclass, jstring answer) {
    engine::runOnMainThread([text = host::fromJava(env, answer)] { host::callbacks().loginQQRet(text); });
}

}  // extern "C"
