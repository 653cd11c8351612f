/*
 * Starts a Java virtual machine and calls into it through java.lang.reflect. A call boxes its
 * arguments into an Object array, picks the first public method whose name and parameters fit,
 * invokes it, turns a Java exception into a JavaError and unboxes the result. Objects that cross
 * to C++ are kept as global references in a list, and a JavaObject is a position in that list. In
 * the other direction, Java threads enter through ReceiveMessage, which posts to the bridge that
 * is registered at that moment.
 */
#include "engine/java/jni/JniBridge.h"

#include <fmt/core.h>
#include <jni.h>

#include <algorithm>
#include <array>

namespace engine
{
namespace
{

constexpr jint kLocalReferences = 32;
constexpr jint kStaticModifier = 8; // java.lang.reflect.Modifier.STATIC

// Java threads may outlive the bridge, so they reach it only through this guarded pointer.
std::mutex receiverMutex;
JavaBridge* receiver = nullptr;

// The lock makes this wait for a ReceiveMessage in progress, so once it returns no Java thread is
// still using the previous bridge.
void SetReceiver(JavaBridge* bridge)
{
    const std::scoped_lock lock(receiverMutex);
    receiver = bridge;
}

// Releases the local references made during its life.
class LocalFrame
{
public:
    explicit LocalFrame(JNIEnv* env) : mEnv(env) { env->PushLocalFrame(kLocalReferences); }
    ~LocalFrame() { mEnv->PopLocalFrame(nullptr); }

    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* mEnv;
};

jmethodID MethodOf(JNIEnv* env, const char* className, const char* name, const char* signature)
{
    // A method id is not a local reference, so it stays usable after the frame has released the
    // class.
    const LocalFrame frame(env);
    return env->GetMethodID(env->FindClass(className), name, signature);
}

// JNI's own string functions speak modified UTF-8, which garbles emoji and NUL, so Java converts the bytes.
std::string FromJavaString(JNIEnv* env, jobject text)
{
    if (!text)
        return {};

    const LocalFrame frame(env);
    const jmethodID getBytes = MethodOf(env, "java/lang/String", "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (env->ExceptionCheck())
        return {};

    const jsize size = env->GetArrayLength(bytes);
    std::string result(static_cast<std::size_t>(size), '\0');
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

// Opens no LocalFrame, because the frame would release the returned string as well. The caller's
// frame cleans up the byte array and the other references made here.
jobject ToJavaString(JNIEnv* env, const std::string& text)
{
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    const jmethodID constructor = MethodOf(env, "java/lang/String", "<init>", "([BLjava/lang/String;)V");
    return env->NewObject(env->FindClass("java/lang/String"), constructor, bytes, env->NewStringUTF("UTF-8"));
}

// Runs on whichever Java thread calls send. The lock is held until Post returns, so the bridge
// cannot go away halfway, and a message that arrives while no bridge is registered is dropped.
void JNICALL ReceiveMessage(JNIEnv* env, jclass, jstring objectName, jstring method, jstring payload)
{
    const std::scoped_lock lock(receiverMutex);
    if (receiver)
        receiver->Post(FromJavaString(env, objectName), FromJavaString(env, method), FromJavaString(env, payload));
}

} // namespace

// Methods are found by reflection: the caller gives neither a signature nor a result type, and null has no type.
class JniBridge::Machine
{
public:
    explicit Machine(const std::string& classPath)
    {
        std::string classPathOption = "-Djava.class.path=" + classPath;
        // Keeps the JVM from installing its own handlers for signals such as SIGINT and SIGTERM.
        std::string leaveSignalsAlone = "-Xrs";
        std::array options{JavaVMOption{classPathOption.data(), nullptr},
                           JavaVMOption{leaveSignalsAlone.data(), nullptr}};
        // The options point into the two strings above, which must live until the machine is
        // created. JNI_FALSE makes an option the JVM does not know an error instead of something
        // to skip.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        JavaVM* machine = nullptr;
        if (const jint result = JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&mEnv), &arguments))
            throw JavaError(fmt::format("cannot start the Java virtual machine (error {})", result));

        std::string name = "send";
        std::string signature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
        const JNINativeMethod send{name.data(), signature.data(), reinterpret_cast<void*>(&ReceiveMessage)};
        // The Java class must declare a static native method send that takes three strings and
        // returns nothing. If it does not, RegisterNatives leaves a Java exception pending, which
        // the next line turns into a JavaError.
        mEnv->RegisterNatives(static_cast<jclass>(Held(OpenClass("engine.EngineMessages"))), &send, 1);
        RethrowJavaException("engine.EngineMessages");
    }

    // Gives back the global references only; the virtual machine itself keeps running.
    ~Machine()
    {
        for (jobject object : mHeld)
            mEnv->DeleteGlobalRef(object);
    }

    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    JavaObject OpenClass(std::string name)
    {
        const LocalFrame frame(mEnv);
        // FindClass wants slashes: "engine.EngineMessages" becomes "engine/EngineMessages". The
        // name is taken by value so that it can be changed here.
        std::ranges::replace(name, '.', '/');
        jclass found = mEnv->FindClass(name.c_str());
        // Must come before Hold, since a class that was not found is null and has an exception
        // pending.
        RethrowJavaException(name);
        return Hold(found);
    }

    JavaValue Call(JavaObject target, bool isStatic, const std::string& name, const JavaArguments& arguments)
    {
        const LocalFrame frame(mEnv);
        jobject held = Held(target);
        jobjectArray boxed = BoxAll(arguments);
        // For a static call the held object is itself the class to search; otherwise its class is
        // looked up first. Method.invoke ignores its target when the method is static, so passing
        // the class there does no harm.
        jobject method = FindMethod(isStatic ? held : mEnv->GetObjectClass(held), isStatic, name, boxed);
        jobject result = Invoke(method, "java/lang/reflect/Method", "invoke",
                                "(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;", held, boxed);
        // The result means nothing while an exception is pending, so this check comes before
        // Unbox.
        RethrowJavaException(name);
        return Unbox(result);
    }

private:
    template <class... Arguments>
    jobject Invoke(jobject object, const char* type, const char* name, const char* signature, Arguments... arguments)
    {
        return mEnv->CallObjectMethod(object, MethodOf(mEnv, type, name, signature), arguments...);
    }

    bool Is(jobject object, const char* className) { return mEnv->IsInstanceOf(object, mEnv->FindClass(className)); }

    // An object that is already held gets its old id back, so two JavaObjects compare equal
    // exactly when they stand for the same Java object. The id is the index plus one: the third
    // object sits at index 2 and has id 3. The search is linear in the number of held objects.
    JavaObject Hold(jobject object)
    {
        auto known = std::ranges::find_if(mHeld, [&](jobject held) { return mEnv->IsSameObject(held, object); });
        if (known == mHeld.end())
            known = mHeld.insert(known, mEnv->NewGlobalRef(object));
        return {static_cast<int>(known - mHeld.begin()) + 1};
    }

    jobject Held(JavaObject object) const
    {
        // Valid ids run from 1 to the size of the list, so the empty JavaObject with id 0 throws
        // here.
        if (object.id < 1 || object.id > std::ssize(mHeld))
            throw JavaError(fmt::format("the bridge holds no Java object {}", object.id));
        return mHeld[static_cast<std::size_t>(object.id - 1)];
    }

    void RethrowJavaException(const std::string& context)
    {
        jobject thrown = mEnv->ExceptionOccurred();
        if (!thrown)
            return;

        // JNI permits very few calls while an exception is pending, so it is cleared before the
        // exception is asked for its text. The local reference in thrown keeps the object alive.
        mEnv->ExceptionClear();
        // Method.invoke wraps whatever the called method threw; the cause is the exception worth
        // reporting.
        if (Is(thrown, "java/lang/reflect/InvocationTargetException"))
            thrown = Invoke(thrown, "java/lang/Throwable", "getCause", "()Ljava/lang/Throwable;");
        jobject description = Invoke(thrown, "java/lang/Object", "toString", "()Ljava/lang/String;");
        throw JavaError(fmt::format("{}: {}", context, FromJavaString(mEnv, description)));
    }

    jobject FindMethod(jobject type, bool isStatic, const std::string& name, jobjectArray arguments)
    {
        // getMethods lists public methods, inherited ones included, in no particular order. The
        // first match wins, so overloads that accept the same arguments are not told apart.
        const auto methods =
            static_cast<jobjectArray>(Invoke(type, "java/lang/Class", "getMethods", "()[Ljava/lang/reflect/Method;"));
        RethrowJavaException(name);
        for (jsize index = 0; index < mEnv->GetArrayLength(methods); ++index)
        {
            jobject method = mEnv->GetObjectArrayElement(methods, index);
            if (Matches(method, isStatic, name, arguments))
                return method;
            // Rejected methods are released one by one, so a class with many methods does not fill
            // the caller's frame.
            mEnv->DeleteLocalRef(method);
        }
        throw JavaError(fmt::format("no Java method {} takes these arguments", name));
    }

    bool Matches(jobject method, bool isStatic, const std::string& name, jobjectArray arguments)
    {
        const LocalFrame frame(mEnv);
        constexpr const char* kMethod = "java/lang/reflect/Method";
        if (FromJavaString(mEnv, Invoke(method, kMethod, "getName", "()Ljava/lang/String;")) != name)
            return false;
        // Only a static call looks at the modifier; a call on an object accepts static methods
        // too.
        if (isStatic &&
            !(mEnv->CallIntMethod(method, MethodOf(mEnv, kMethod, "getModifiers", "()I")) & kStaticModifier))
            return false;

        const auto types =
            static_cast<jobjectArray>(Invoke(method, kMethod, "getParameterTypes", "()[Ljava/lang/Class;"));
        if (mEnv->GetArrayLength(types) != mEnv->GetArrayLength(arguments))
            return false;
        for (jsize index = 0; index < mEnv->GetArrayLength(types); ++index)
        {
            if (!Accepts(mEnv->GetObjectArrayElement(types, index), mEnv->GetObjectArrayElement(arguments, index)))
                return false;
        }
        return true;
    }

    // A parameter of a primitive type accepts its own box and no other.
    bool Accepts(jobject parameterType, jobject argument)
    {
        const LocalFrame frame(mEnv);
        // JNI counts null as an instance of every class, so a null argument fits any parameter
        // that is not primitive.
        if (!mEnv->CallBooleanMethod(parameterType, MethodOf(mEnv, "java/lang/Class", "isPrimitive", "()Z")))
            return mEnv->IsInstanceOf(argument, static_cast<jclass>(parameterType));
        if (!argument)
            return false;

        jclass box = mEnv->GetObjectClass(argument);
        // Each box class names its primitive in a static field TYPE. Integer.TYPE is int, so an
        // Integer fits an int parameter but not a long one; there is no widening. For a class
        // without the field the lookup returns null and leaves an exception pending.
        const jfieldID primitiveType = mEnv->GetStaticFieldID(box, "TYPE", "Ljava/lang/Class;");
        mEnv->ExceptionClear(); // only boxes have that field
        return primitiveType && mEnv->IsSameObject(mEnv->GetStaticObjectField(box, primitiveType), parameterType);
    }

    template <class Primitive>
    jobject NewBox(const char* className, const char* signature, Primitive value)
    {
        // The value goes through C varargs, where a bool is promoted to int and a float to double.
        // NewObject relies on the signature to read it back, so the signature must fit the type of
        // the value.
        return mEnv->NewObject(mEnv->FindClass(className), MethodOf(mEnv, className, "<init>", signature), value);
    }

    jobject Box(std::monostate) { return nullptr; }
    jobject Box(bool value) { return NewBox("java/lang/Boolean", "(Z)V", value); }
    jobject Box(std::int32_t value) { return NewBox("java/lang/Integer", "(I)V", value); }
    jobject Box(std::int64_t value) { return NewBox("java/lang/Long", "(J)V", value); }
    jobject Box(float value) { return NewBox("java/lang/Float", "(F)V", value); }
    jobject Box(const std::string& value) { return ToJavaString(mEnv, value); }
    // An empty JavaObject throws in Held instead of passing null; the null argument is
    // std::monostate.
    jobject Box(JavaObject value) { return Held(value); }

    jobjectArray BoxAll(const JavaArguments& arguments)
    {
        jobjectArray boxed =
            mEnv->NewObjectArray(static_cast<jsize>(arguments.size()), mEnv->FindClass("java/lang/Object"), nullptr);
        jsize index = 0;
        for (const JavaValue& argument : arguments)
        {
            // One frame for each argument keeps the number of local references constant however
            // many there are. The array was made outside the frame and keeps the boxed objects
            // alive.
            const LocalFrame frame(mEnv);
            mEnv->SetObjectArrayElement(boxed, index++, std::visit([&](auto& value) { return Box(value); }, argument));
        }
        return boxed;
    }

    // Null, which is also what a void method answers, becomes the empty value. Strings and the
    // four boxes that JavaValue can hold are copied out; anything else, a Double for example, is
    // held as an object.
    JavaValue Unbox(jobject value)
    {
        if (!value)
            return {};
        if (Is(value, "java/lang/String"))
            return FromJavaString(mEnv, value);
        // The comparison yields a real bool, so the variant picks its bool alternative; a jboolean
        // is an unsigned char.
        if (Is(value, "java/lang/Boolean"))
            return mEnv->CallBooleanMethod(value, MethodOf(mEnv, "java/lang/Boolean", "booleanValue", "()Z")) != 0;
        if (Is(value, "java/lang/Integer"))
            return mEnv->CallIntMethod(value, MethodOf(mEnv, "java/lang/Integer", "intValue", "()I"));
        if (Is(value, "java/lang/Long"))
            return mEnv->CallLongMethod(value, MethodOf(mEnv, "java/lang/Long", "longValue", "()J"));
        if (Is(value, "java/lang/Float"))
            return mEnv->CallFloatMethod(value, MethodOf(mEnv, "java/lang/Float", "floatValue", "()F"));
        return Hold(value);
    }

    // A JNIEnv belongs to one thread, here the one that started the machine.
    JNIEnv* mEnv = nullptr;
    // Global references, with id minus one as the index. Entries are never removed before the
    // destructor, as that would shift the ids already given out.
    std::vector<jobject> mHeld;
};

JniBridge::JniBridge(const std::string& classPath) : mMachine(std::make_unique<Machine>(classPath))
{
    // Registered only once the machine has started without an error.
    SetReceiver(this);
}

JniBridge::~JniBridge()
{
    // Runs before the members are destroyed, so no Java thread can post to a bridge that is half
    // gone.
    SetReceiver(nullptr);
}

JavaObject JniBridge::OpenClass(const std::string& name)
{
    return mMachine->OpenClass(name);
}

JavaValue JniBridge::CallStatic(JavaObject javaClass, const std::string& method, const JavaArguments& arguments)
{
    return mMachine->Call(javaClass, true, method, arguments);
}

JavaValue JniBridge::Call(JavaObject object, const std::string& method, const JavaArguments& arguments)
{
    return mMachine->Call(object, false, method, arguments);
}

} // namespace engine
