#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// Texts cross as UTF-16: the "UTF" functions of JNI use an encoding of their own, which breaks emoji.
namespace host {

/// A new local reference. Bad bytes become U+FFFD.
jstring toJava(JNIEnv* env, std::string_view text);

/// Null gives an empty text, and half a surrogate pair U+FFFD.
std::string fromJava(JNIEnv* env, jstring text);

}  // namespace host
