// The advertising account settings file: the shipped one is complete, a well-formed one reads
// as written, and an unusable one is refused naming the file, the place in the text or the
// members at fault.

#include <gtest/gtest.h>

#include <string>

#include "ads/AdsAccount.h"
#include "platform/assets/AssetsDirectory.h"
#include "support/TempDirectory.h"

namespace woffin::testing {
namespace {

// A text with all thirteen members, kept on one line so that error columns can be counted from its
// start. The brace is its first character, which lets cases insert another member at index 1.
constexpr const char* kComplete =
    R"({"sdkKey": "k", "interstitialUnitId": "i", "rewardedUnitId": "r", "platformName": "p",)"
    R"( "privacyPolicyLink": "https://a.org/p", "moreGamesLink": "https://a.org/m", "bannerUnitId": "b",)"
    R"( "rectangleUnitId": "m", "appOpenUnitId": "o", "networkName": "n", "testDeviceId": "t",)"
    R"( "storeLink": "https://a.org/s", "supportMail": "help@a.org"})";
// The page and ad network members of a text that is otherwise about the mediation members.
constexpr const char* kLinks =
    R"("privacyPolicyLink": "l", "moreGamesLink": "m", "bannerUnitId": "b", "rectangleUnitId": "m",)"
    R"( "appOpenUnitId": "o", "networkName": "n", "testDeviceId": "t", "storeLink": "https://s", "supportMail": "a@b")";

// Checks the settings data in the assets directory rather than the parser, so a bad edit of that
// file fails here.
TEST(AdsAccountFile, TheShippedSettingsAreComplete) {
  std::string error;
  const auto account = ReadAdsAccount(AssetsDirectory() + "/ads/ads.json", error);
  // Stops the test on a refused file, since the lines below dereference the account.
  ASSERT_TRUE(account) << error;
  EXPECT_FALSE(account->sdkKey.empty());
  EXPECT_FALSE(account->platformName.empty());
  EXPECT_NE(account->interstitialUnitId, account->rewardedUnitId);
  // The parser accepts a bare "l" as this link in the cases further down, so the https start has
  // to be checked here.
  EXPECT_TRUE(account->privacyPolicyLink.starts_with("https://")) << account->privacyPolicyLink;
  EXPECT_TRUE(account->moreGamesLink.starts_with("https://")) << account->moreGamesLink;
  // Three distinct ad network units: a banner shown in the rectangle's unit would be paid wrongly.
  EXPECT_NE(account->bannerUnitId, account->rectangleUnitId);
  EXPECT_NE(account->rectangleUnitId, account->appOpenUnitId);
  EXPECT_NE(account->bannerUnitId, account->appOpenUnitId);
  EXPECT_FALSE(account->networkName.empty());
  EXPECT_FALSE(account->testDeviceId.empty());
  // Stricter than the parser, which also accepts a store page that starts with http.
  EXPECT_TRUE(account->storeLink.starts_with("https://")) << account->storeLink;
  EXPECT_NE(account->supportMail.find('@'), std::string::npos) << account->supportMail;
}

TEST(AdsAccountFile, AWellFormedFileReadsAsWritten) {
  // The members stand in another order than in kComplete and spread over several lines, so neither
  // order nor layout may matter. The doubled backslashes leave JSON escapes in the text for the
  // parser to decode.
  const std::string text =
      "{\n  \"platformName\": \"M\\u00e9diation \\\"test\\\"\",\n  \"sdkKey\": \"key-1\",\n"
      "  \"rewardedUnitId\": \"r2\",\n  \"interstitialUnitId\": \"i3\",\n"
      "  \"moreGamesLink\": \"https://a.org/more?from=woffin\",\n  \"privacyPolicyLink\": \"https://a.org/privacy\",\n"
      "  \"bannerUnitId\": \"b/1\", \"rectangleUnitId\": \"b/2\", \"appOpenUnitId\": \"b/3\",\n"
      "  \"networkName\": \"Net\", \"testDeviceId\": \"ABC\",\n"
      "  \"supportMail\": \"help+woffin@mail.a.org\",\n  \"storeLink\": \"https://store.a.org/app?id=w\"\n}\n";
  std::string error;
  const auto account = ParseAdsAccount(text, "ads.json", error);
  ASSERT_TRUE(account) << error;
  EXPECT_EQ(account->sdkKey, "key-1");
  EXPECT_EQ(account->interstitialUnitId, "i3");
  EXPECT_EQ(account->rewardedUnitId, "r2");
  EXPECT_EQ(account->platformName, "M\xc3\xa9" "diation \"test\"");
  EXPECT_EQ(account->privacyPolicyLink, "https://a.org/privacy");
  EXPECT_EQ(account->moreGamesLink, "https://a.org/more?from=woffin");
  EXPECT_EQ(account->bannerUnitId, "b/1");
  EXPECT_EQ(account->rectangleUnitId, "b/2");
  EXPECT_EQ(account->appOpenUnitId, "b/3");
  EXPECT_EQ(account->networkName, "Net");
  EXPECT_EQ(account->testDeviceId, "ABC");
  EXPECT_EQ(account->storeLink, "https://store.a.org/app?id=w");
  EXPECT_EQ(account->supportMail, "help+woffin@mail.a.org");
}

// Syntax faults give a single message at the place where reading stopped, whereas member faults
// are gathered and joined with semicolons, so one run names them all.
TEST(AdsAccountFile, AnUnusableTextIsRefusedWithTheFileAndThePlaceOrTheMember) {
  struct Case {
    const char* name;
    std::string text;
    std::string error;
  };
  // Columns count from 1. A faulty value is reported where the value starts: after {"sdkKey": that
  // is column 12. A missing member has no place of its own and gets the object's, column 1. The
  // repeated member is reported at its second value: column 62 in kComplete, moved by the 24
  // inserted characters to 86. In the nesting case the object is level 1, so the fourth bracket,
  // at column 15, opens level 5. In the last case the known members come in a fixed order, not by
  // column, and the unknown one follows them.
  const Case cases[] = {
      {"a trailing comma", R"({"sdkKey": "k",})",
       "ads.json: line 1, column 16: '}' where a member name in double quotes was expected"},
      {"a comma missing on line 3", "{\n  \"sdkKey\": \"k\"\n  \"platformName\": \"p\"\n}",
       "ads.json: line 3, column 3: '\"' where ',' or '}' was expected"},
      {"not JSON at all", "sdkKey = k", "ads.json: line 1, column 1: 's' where a value was expected"},
      {"not an object", "[1, 2]", "ads.json: line 1, column 1: the text is not a JSON object"},
      {"a number, not an object, on line 2", "\n  7\n", "ads.json: line 2, column 3: the text is not a JSON object"},
      {"larger than a settings file", std::string(kComplete) + std::string(64 * 1024, ' '),
       "ads.json: text of " + std::to_string(std::string(kComplete).size() + 64 * 1024) +
           " bytes is larger than the limit of 65536"},
      {"a key too long", R"({"sdkKey": ")" + std::string(4097, 'k') + "\"}",
       "ads.json: line 1, column 4110: string longer than 4096 bytes"},
      {"nested too deep", R"({"sdkKey": [[[["k"]]]]})", "ads.json: line 1, column 15: nesting deeper than 4 levels"},
      {"a member missing", std::string(R"({"sdkKey": "k", "interstitialUnitId": "i", "rewardedUnitId": "r", )") + kLinks + "}",
       "ads.json: line 1, column 1: platformName: missing"},
      {"an empty key",
       std::string(R"({"sdkKey": "", "interstitialUnitId": "i", "rewardedUnitId": "r", "platformName": "p", )") + kLinks + "}",
       "ads.json: line 1, column 12: sdkKey: empty"},
      {"a key that is a number",
       std::string(R"({"sdkKey": 5, "interstitialUnitId": "i", "rewardedUnitId": "r", "platformName": "p", )") + kLinks + "}",
       "ads.json: line 1, column 12: sdkKey: wrong type"},
      {"an unknown member", std::string(kComplete).insert(1, R"("extra": 1, )"), "ads.json: line 1, column 11: extra: unknown member"},
      {"a repeated member", std::string(kComplete).insert(1, R"("rewardedUnitId": "r0", )"),
       "ads.json: line 1, column 86: rewardedUnitId: repeated member"},
      {"every fault at once", R"({"sdkKey": "k", "rewardedUnitId": null, "platformName": "", "x": {}})",
       "ads.json: line 1, column 1: interstitialUnitId: missing; line 1, column 35: rewardedUnitId: wrong type; "
       "line 1, column 57: platformName: empty; line 1, column 1: privacyPolicyLink: missing; "
       "line 1, column 1: moreGamesLink: missing; line 1, column 1: bannerUnitId: missing; "
       "line 1, column 1: rectangleUnitId: missing; line 1, column 1: appOpenUnitId: missing; "
       "line 1, column 1: networkName: missing; line 1, column 1: testDeviceId: missing; "
       "line 1, column 1: storeLink: missing; line 1, column 1: supportMail: missing; "
       "line 1, column 66: x: unknown member"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh for each case, so a message left by an earlier one cannot satisfy the comparison.
    std::string error;
    EXPECT_FALSE(ParseAdsAccount(c.text, "ads.json", error));
    // Compares the whole message, so a change of wording, order or column in the parser has to be
    // made in the table too.
    EXPECT_EQ(error, c.error);
  }
}

// The store page and the support address become links the game opens: a store page that is no
// web address, or an address that a mail link would read as more than an address, is refused.
TEST(AdsAccountFile, AStorePageOrSupportAddressOfTheWrongShapeIsRefused) {
  // Left open on purpose: it ends after a comma, and the loop adds the two members under test and
  // the closing brace.
  const std::string head = R"({"sdkKey": "k", "interstitialUnitId": "i", "rewardedUnitId": "r", "platformName": "p", )"
                           R"("privacyPolicyLink": "l", "moreGamesLink": "m", "bannerUnitId": "b", )"
                           R"("rectangleUnitId": "m", "appOpenUnitId": "o", "networkName": "n", "testDeviceId": "t", )";
  struct Case {
    const char* store;
    const char* mail;
    const char* error;  // null: accepted
  };
  // Each refused row has one bad value beside an acceptable one, so the expected message can only
  // come from the member under test. The accepted rows show that plain http will do and that a
  // mail domain needs no dot. The refused addresses have no @, two of them, nothing before or
  // after it, a space, or the ? and & that introduce and separate fields in a mail link.
  const Case cases[] = {
      {"https://s.org/a?id=1", "a.b-c_d+e@f.org", nullptr},
      {"http://s.org", "a@b", nullptr},
      {"market://details?id=w", "a@b", "storeLink: not an http or https address"},
      {"https://s.org/a b", "a@b", "storeLink: not an http or https address"},
      {"https://s", "ab.org", "supportMail: not a plain mail address"},
      {"https://s", "a@b@c", "supportMail: not a plain mail address"},
      {"https://s", "@b", "supportMail: not a plain mail address"},
      {"https://s", "a@", "supportMail: not a plain mail address"},
      {"https://s", "a@b?cc=x@y", "supportMail: not a plain mail address"},
      {"https://s", "a b@c", "supportMail: not a plain mail address"},
      {"https://s", "a@b&body=x", "supportMail: not a plain mail address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.store) + " " + c.mail);
    const std::string text = head + R"("storeLink": ")" + c.store + R"(", "supportMail": ")" + c.mail + "\"}";
    std::string error;
    const auto account = ParseAdsAccount(text, "ads.json", error);
    // An accepted row ends here; the checks after it expect a refusal.
    if (c.error == nullptr) {
      EXPECT_TRUE(account) << error;
      continue;
    }
    EXPECT_FALSE(account);
    // Looks for the reason within the message, so the file name and the column, which shifts with
    // the length of the values, need not be spelled out.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

// These refusals concern the file as a whole, so the message is the path and a reason, with no
// line or column.
TEST(AdsAccountFile, AFileThatCannotBeReadWhollyIsRefusedBeforeItsText) {
  TempDirectory dir;
  const auto large = dir / "large.json";
  // The 70000 line breaks alone exceed the limit of 65536 bytes. They are valid JSON whitespace
  // after a complete object, so size is the only fault.
  WriteText(large, std::string(kComplete) + std::string(70000, '\n'));
  struct Case {
    std::string path;
    std::string reason;
  };
  // The directory itself serves as the last path: it exists but has no text to read, which sets it
  // apart from the missing file.
  const Case cases[] = {
      {(dir / "missing.json").string(), "does not exist"},
      {large.string(), "is " + std::to_string(std::string(kComplete).size() + 70000) +
                           " bytes, larger than the limit of 65536"},
      {dir.path().string(), "is not a regular file"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadAdsAccount(c.path, error)) << c.path;
    // The path appears in the message exactly as it was passed in.
    EXPECT_EQ(error, c.path + ": " + c.reason);
  }
}

}  // namespace
}  // namespace woffin::testing
