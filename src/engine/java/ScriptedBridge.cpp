/*
 * Answers calls from two tables: class names to ids, and pairs of owner id and method name to C++
 * bodies. Classes and plain objects draw on one id counter, so CallStatic can simply forward to
 * Call. Delayed messages wait in a map sorted by due time until Poll hands them to Post.
 */
#include "engine/java/ScriptedBridge.h"

#include "engine/time/Time.h"

#include <utility>

namespace engine
{

JavaObject ScriptedBridge::DefineClass(const std::string& name)
{
    // Defining a name again gives it a new id, and methods defined on the old id are not found
    // through the new one.
    return mClasses[name] = DefineObject();
}

JavaObject ScriptedBridge::DefineObject()
{
    // Counting up before use makes the first id 1, since zero means empty.
    return {++mLastId};
}

void ScriptedBridge::Define(JavaObject owner, const std::string& name, Method body)
{
    mMethods[{owner.id, name}] = std::move(body);
}

void ScriptedBridge::PostAfter(double seconds, std::string objectName, std::string method, std::string payload)
{
    mMessagesByTime.emplace(Time::Unscaled() + seconds,
                            Message{std::move(objectName), std::move(method), std::move(payload)});
}

std::vector<ScriptedBridge::RecordedCall> ScriptedBridge::TakeCalls()
{
    return std::exchange(mCalls, {});
}

JavaObject ScriptedBridge::OpenClass(const std::string& name)
{
    const auto found = mClasses.find(name);
    if (found == mClasses.end())
        throw JavaError("No Java class " + name);
    return found->second;
}

JavaValue ScriptedBridge::CallStatic(JavaObject javaClass, const std::string& method, const JavaArguments& arguments)
{
    return Call(javaClass, method, arguments);
}

JavaValue ScriptedBridge::Call(JavaObject object, const std::string& method, const JavaArguments& arguments)
{
    const auto found = mMethods.find({object.id, method});
    if (found == mMethods.end())
        throw JavaError("No Java method " + method);

    // Logged before the body runs, so a call whose body throws is still recorded, while an unknown
    // method leaves no trace.
    mCalls.push_back({method, arguments});
    return found->second ? found->second(arguments) : JavaValue{};
}

void ScriptedBridge::Poll()
{
    while (!mMessagesByTime.empty() && mMessagesByTime.begin()->first <= Time::Unscaled() + kTimeTolerance)
    {
        const Message message = mMessagesByTime.extract(mMessagesByTime.begin()).mapped();
        Post(message.objectName, message.method, message.payload);
    }
}

} // namespace engine
