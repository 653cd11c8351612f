// The engine's door to Java code.
#pragma once

#include "engine/java/JavaValue.h"

#include <memory>
#include <mutex>

namespace engine
{

// Calls into Java, and the messages that Java sends back to named scene objects. Every call can throw JavaError.
class JavaBridge
{
public:
    virtual ~JavaBridge() = default;

    // The bridge of this run. Throws JavaError when the program installed none.
    static JavaBridge& Current();
    static void Install(std::shared_ptr<JavaBridge> bridge);
    // The engine's side: hands the messages that have arrived to their objects.
    static void DeliverMessages();

    // The name is written with dots: "java.lang.String".
    virtual JavaObject OpenClass(const std::string& name) = 0;
    virtual JavaValue CallStatic(JavaObject javaClass, const std::string& method, const JavaArguments& arguments) = 0;
    virtual JavaValue Call(JavaObject object, const std::string& method, const JavaArguments& arguments) = 0;

    // Callable from any thread. The message is delivered on the main one, early in the next frame.
    void Post(std::string objectName, std::string method, std::string payload = {});

protected:
    struct Message
    {
        std::string objectName;
        std::string method;
        std::string payload;
    };

    // Runs once a frame, just before the delivery.
    virtual void Poll() {}

private:
    std::vector<Message> TakeMessages();

    std::mutex mMutex;
    std::vector<Message> mMessages;
};

} // namespace engine
