package engine;

/** The way from Java back into the game. */
public final class EngineMessages {
    private EngineMessages() {}

    /**
     * Calls a method of the named scene object. Callable from any thread: the game handles the message on its main
     * thread, in its next frame. The payload may be null.
     */
    public static native void send(String objectName, String method, String payload);
}
