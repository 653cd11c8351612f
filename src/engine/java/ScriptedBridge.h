// A Java side written in C++, for tests and tools.
#pragma once

#include "engine/java/JavaBridge.h"

#include <functional>
#include <map>

namespace engine
{

class ScriptedBridge : public JavaBridge
{
public:
    using Method = std::function<JavaValue(const JavaArguments&)>;

    struct RecordedCall
    {
        std::string method;
        JavaArguments arguments;

        bool operator==(const RecordedCall&) const = default;
    };

    JavaObject DefineClass(const std::string& name);
    JavaObject DefineObject();
    // Adds or replaces a method. Without a body it does nothing and answers null.
    void Define(JavaObject owner, const std::string& name, Method body = {});

    // Posts the message after that much unscaled time. Messages due in the same frame keep their order.
    void PostAfter(double seconds, std::string objectName, std::string method, std::string payload = {});

    // The calls since this was last asked, oldest first.
    std::vector<RecordedCall> TakeCalls();

    JavaObject OpenClass(const std::string& name) override;
    JavaValue CallStatic(JavaObject javaClass, const std::string& method, const JavaArguments& arguments) override;
    JavaValue Call(JavaObject object, const std::string& method, const JavaArguments& arguments) override;

protected:
    void Poll() override;

private:
    int mLastId = 0;
    std::map<std::string, JavaObject> mClasses;
    std::map<std::pair<int, std::string>, Method> mMethods;
    std::multimap<double, Message> mMessagesByTime;
    std::vector<RecordedCall> mCalls;
};

} // namespace engine
