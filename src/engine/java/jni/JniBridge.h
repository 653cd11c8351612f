// The Java bridge on JNI.
#pragma once

#include "engine/java/JavaBridge.h"

namespace engine
{

// The bridge to a real Java virtual machine. It is a library of its own, so that only a program that uses it links
// the JVM. A process can start one JVM in its life; calls belong on the thread that created the bridge.
class JniBridge final : public JavaBridge
{
public:
    // Starts the JVM. The class path must hold the class engine.EngineMessages.
    explicit JniBridge(const std::string& classPath);
    ~JniBridge() override;

    JavaObject OpenClass(const std::string& name) override;
    JavaValue CallStatic(JavaObject javaClass, const std::string& method, const JavaArguments& arguments) override;
    JavaValue Call(JavaObject object, const std::string& method, const JavaArguments& arguments) override;

private:
    class Machine;
    std::unique_ptr<Machine> mMachine;
};

} // namespace engine
