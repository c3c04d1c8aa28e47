package tools;

import java.lang.ref.WeakReference;

/** The least of a host application, for testing the native side. */
public class LocalInfo {
    private static final String TEXT = "aé斗牛😀";
    private static WeakReference<String> lastArgument;

    public static void load() { System.loadLibrary("niuniu"); }

    public static int getCid() { return 10; }
    public static String getDeviceName() { return TEXT + "\uD83D"; }
    public static String getIMSI() { return null; }
    public static String getUUID() { throw new SecurityException(); }

    public static boolean isInstallApp(String name) {
        lastArgument = new WeakReference<>(name);
        return name.equals(TEXT);
    }

    public static boolean argumentWasReleased() {
        System.gc();
        return lastArgument.get() == null;
    }

    /** Answers through every callback. */
    public static void payBymode(String order, String serial, String product, int mode, float price) {
        updateUserInfo();
        transferPic(null);
        transferPic(new byte[] {'a', 0, -1});
        sendSMSisOK1(mode);
        sendSMSisOK(1, order + serial + product, (int) (price * 100));
        loginQQRet(null);
    }

    private static native void updateUserInfo();
    private static native void transferPic(byte[] file);
    private static native void sendSMSisOK1(int result);
    private static native void sendSMSisOK(int result, String productName, int source);
    private static native void loginQQRet(String answer);
}
