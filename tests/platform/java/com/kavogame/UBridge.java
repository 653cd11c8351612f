package com.kavogame;

import engine.EngineMessages;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/** Stands in for the phone's app-services SDK. Like the real one, it answers from a thread of its own. */
public final class UBridge {
    private static final String APPLICATION = "__kavoapplication__";
    private static final String SEPARATOR = "#%#";

    private static final List<String> calls = new ArrayList<>();
    private static final List<String> bought = new ArrayList<>();
    private static final Map<String, String> values = new HashMap<>();
    private static final ExecutorService answers = Executors.newSingleThreadExecutor(work -> {
        Thread thread = new Thread(work, "sdk-answers");
        thread.setDaemon(true);
        return thread;
    });

    /** The app's activity, with a few methods for the test to look behind the bridge. */
    public static final class Activity {
        public void JumpLeisureSubject() { record("JumpLeisureSubject"); }
        public String LastCall() { return calls.get(calls.size() - 1); }
        public int CountCodePoints(String text) { return text.codePointCount(0, text.length()); }
        public void Fail() { throw new IllegalStateException("out of order"); }
        public void AwaitAnswers() throws Exception { answers.submit(() -> {}).get(); }
    }

    private UBridge() {}

    private static void record(String method, Object... arguments) {
        calls.add(method + java.util.Arrays.toString(arguments));
    }

    private static void answer(String method, String payload) {
        answers.execute(() -> EngineMessages.send(APPLICATION, method, payload));
    }

    private static String receiptOf(String productId) { return "receipt \uD83E\uDDFE " + productId; }

    public static Activity GetAppActivity() { return new Activity(); }
    public static String GetChannel() { return "DIRECT"; }
    public static String GetTag() { return "en_gp"; }
    public static String GetUDID() { return "stand-in"; }
    public static String GetDeviceInformation() { return "{\"model\":\"stand-in\"}"; }
    public static void Login() { answer("callback_loginSucceed", "welcome"); }

    public static boolean IsIncentivizedAdAvailableForTag(String tag) { return tag.equals("Incentivized"); }
    public static boolean IsInterstitialAdAvailableForTag(String tag) { return tag.equals("Interstitial"); }
    public static boolean IsNativeAdReady() { return false; }

    public static void ShowIncentivizedAdForTag(String tag) {
        answer("callback_didShowAdWithTag", null);
        answer("callback_didCompleteAdWithTag", null);
        answer("callback_didHideAdWithTag", null);
    }

    public static void ShowInterstitialAdForTag(String tag) {
        answer("callback_didShowAdWithTag", null);
        answer("callback_didHideAdWithTag", null);
    }

    public static void ShowBanner(boolean isTop, String tag) { record("ShowBanner", isTop, tag); }
    public static void HideBanner() { record("HideBanner"); }
    public static void ShowNativeAd(String tag, int pixelY) { record("ShowNativeAd", tag, pixelY); }
    public static void HideNativeAd() { record("HideNativeAd"); }
    public static void ShowAdDebugger() { record("ShowAdDebugger"); }

    public static void SyncNetIapProducts(String productIds) {
        String first = productIds.split(SEPARATOR)[0];
        answer("callback_updateProductIdentifiers", "{\"" + first + "\":{\"price\":\"\u20AC2.49\"}}");
    }

    public static void RequestBuy(String productId) {
        bought.add(productId);
        answer("callback_completeTransaction", receiptOf(productId));
    }

    public static void RequestRestore() {
        for (String productId : bought) {
            answer("callback_restoreTransaction", productId + SEPARATOR + receiptOf(productId));
        }
        answer("callback_restoreFinished", null);
    }

    public static void AnalyticsCustom(String event, String parameters) { record("AnalyticsCustom", event, parameters); }
    public static void AnalyticsCustomSingleParam(String event, String value) { record("SingleParam", event, value); }
    public static void AnalyticsCustomWithEventToken(String event, String token) { record("EventToken", event, token); }

    public static void SetKeyValue2NativeCode(String key, String value) { values.put(key, value); }
    public static String GetKeyValueFromNativeCode(String key) { return values.get(key); }

    public static boolean IsLeaderboardSupported() { return true; }
    public static void ReportScoreToLeaderboard(long score, String boardId) { record("ReportScore", score, boardId); }
    public static void ShowLeaderboard() { record("ShowLeaderboard"); }

    public static void TapticImpactLight() { record("TapticImpactLight"); }
    public static void TapticImpactMedium() { record("TapticImpactMedium"); }
    public static void TapticImpactHeavy() { record("TapticImpactHeavy"); }
    public static void QuitApp() { record("QuitApp"); }
    public static void RateByUrl() { record("RateByUrl"); }
    public static void Share(String text, String imagePath) { record("Share", text, imagePath); }
    public static void SendEmail(String subject, String to, String body) { record("SendEmail", subject, to, body); }
    public static void WritePasteboard(String text) { record("WritePasteboard", text); }
    public static void Withdraw(int way, int amount) { answer("callback_withdrawFailed", "no account"); }
}
