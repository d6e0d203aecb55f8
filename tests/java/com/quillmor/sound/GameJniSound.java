package com.quillmor.sound;

/** Test stand-in of the app's sound class: only its window-focus native. */
public final class GameJniSound {
    private GameJniSound() {}

    public static native void handleOnWindowFocusChanged(int hasFocus);

    /** Reports a focus change from a new Java thread and waits for it. */
    public static void focusFromJavaThread(int hasFocus) throws InterruptedException {
        Thread t = new Thread(() -> handleOnWindowFocusChanged(hasFocus), "focus");
        t.start();
        t.join();
    }
}
