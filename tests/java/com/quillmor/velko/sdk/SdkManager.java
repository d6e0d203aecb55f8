package com.quillmor.velko.sdk;

import java.util.ArrayList;
import java.util.List;

/**
 * Test stand-in of the app's SDK class: every static method the native library calls records the
 * call ("name arg arg ...") and returns a settable answer; the natives the library exports are
 * declared here, and helpers call them from Java threads the way the real SDK does.
 */
public final class SdkManager {
    private SdkManager() {}

    // Answers of the int methods, set by the test.
    public static int adReady = 1;
    public static int language = 0;
    public static int adult = 0;
    public static int antiTimeDur = -1;
    /** When set, playAds_reward throws: the SDK refuses the request. */
    public static boolean refuseAds = false;

    private static final List<String> calls = new ArrayList<>();

    private static void record(String call) {
        synchronized (calls) {
            calls.add(call);
        }
    }

    /** The calls recorded since the last take, one per line, and clears them. */
    public static String takeCalls() {
        synchronized (calls) {
            String out = String.join("\n", calls);
            calls.clear();
            return out;
        }
    }

    public static void openUrl(int index) { record("openUrl " + index); }
    public static void exitGame() { record("exitGame"); }
    public static void playAds_reward(int kind, int type) {
        record("playAds_reward " + kind + " " + type);
        if (refuseAds) throw new IllegalStateException("no ad can be shown now");
    }
    public static void playAds_banner(int show) { record("playAds_banner " + show); }
    public static void playAds_native(int show) { record("playAds_native " + show); }
    public static int isAdReady(int kind) { record("isAdReady " + kind); return adReady; }
    public static void connectFB() { record("connectFB"); }
    public static void disconnectFB() { record("disconnectFB"); }
    public static void sharedFB() { record("sharedFB"); }
    public static int getLanguage() { record("getLanguage"); return language; }
    public static int isAdultEnable() { record("isAdultEnable"); return adult; }
    public static int getAntiTimeDur() { record("getAntiTimeDur"); return antiTimeDur; }
    public static void firebaseEvents(int a, int b, int c, int d, int e, int f) {
        record("firebaseEvents " + a + " " + b + " " + c + " " + d + " " + e + " " + f);
    }

    // Natives of the library.
    public static native void playAdsCallBack(int result);
    public static native void connectFBResult(int result);
    public static native void disconnectFBResult(int result);
    public static native void sharedFBResult(int result);
    public static native void exitGameCallBack();
    public static native void savePath(String path);
    public static native void setSwitches(String switches);

    /** Loads the native library the way the app does (its JNI_OnLoad remembers the VM). */
    public static void loadLibrary(String path) { System.load(path); }

    /**
     * Calls natives from a new Java thread, in this order: switches, save path, ad answer,
     * connect, disconnect, share, focus lost, switches again; waits for the thread to finish.
     */
    public static void answerFromJavaThread(String switches, String path, int adResult, String switches2)
            throws InterruptedException {
        Thread t = new Thread(() -> {
            setSwitches(switches);
            savePath(path);
            playAdsCallBack(adResult);
            connectFBResult(1);
            disconnectFBResult(1);
            sharedFBResult(1);
            com.quillmor.sound.GameJniSound.handleOnWindowFocusChanged(0);
            setSwitches(switches2);
        }, "sdk-callbacks");
        t.start();
        t.join();
    }

    /** Confirms the exit dialog from a Java thread. */
    public static void confirmExitFromJavaThread() throws InterruptedException {
        Thread t = new Thread(SdkManager::exitGameCallBack, "sdk-exit");
        t.start();
        t.join();
    }
}
