// The state dump's JSON: strings escaped so that any bytes make a valid
// document, and the writer's commas and nesting; read back by the strict
// reader the end-to-end tests use.
#include "JsonReader.h"

#include "apps/designer/probe/Json.h"

#include <gtest/gtest.h>

namespace designer_test {
namespace {

using designer::JsonQuote;
using designer::TJsonWriter;

TEST(JsonQuoteTest, EscapesWhatJsonRequiresAndReplacesBytesThatAreNotUtf8) {
  struct TCase {
    std::string In, Out;
  };
  // Each byte that belongs to no valid UTF-8 sequence is replaced separately by EF BF BD: the
  // cut-off E2 82 gives two replacements and F4 90 80 80 gives four. 0x7F is written as an escape,
  // while "/" is left as it is. The text with a null in it needs its length of 8 spelled out, or
  // it would end at the null.
  const TCase Cases[] = {
      {"", R"("")"},
      {"plain", R"("plain")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"back\\slash", R"("back\\slash")"},
      {"a\nb\tc\r", R"("a\nb\tc\r")"},
      {"\b\f", R"("\b\f")"},
      {std::string("nul\0here", 8), R"("nul\u0000here")"},
      {"\x01\x1f\x7f", R"("\u0001\u001f\u007f")"},
      {"/ stays", R"("/ stays")"},
      {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "\"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},
      {"bad \xFF byte", "\"bad \xEF\xBF\xBD byte\""},
      {"cut \xE2\x82", "\"cut \xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"overlong \xC0\xAF", "\"overlong \xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"surrogate \xED\xA0\x80", "\"surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"past max \xF4\x90\x80\x80", "\"past max \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.In);
    EXPECT_EQ(JsonQuote(C.In), C.Out);
    // Whatever went in, what comes out is a string the strict reader takes.
    EXPECT_NO_THROW(ParseJson(JsonQuote(C.In)));
  }
}

TEST(JsonQuoteTest, ValidTextReadsBackUnchanged) {
  // Mixes escaped characters, a two-byte letter and a control character. All of it is valid UTF-8,
  // so nothing is replaced and the round trip must be exact.
  const std::string Text = "line 1\nline \"2\"\t\\ \xC3\xA9\x01";
  EXPECT_EQ(ParseJson(JsonQuote(Text)).Str(), Text);
}

TEST(JsonWriterTest, CommasAndNesting) {
  TJsonWriter J;
  J.BeginObject();
  J.Member("a", 1);
  // A key is followed by its value without a comma between them, although a comma does go before
  // the key.
  J.Key("list");
  J.BeginArray();
  J.Int(-2);
  J.String("x");
  // Empty containers and null stand between other elements because a comma must follow them just
  // as it follows a number or a string.
  J.BeginObject();
  J.EndObject();
  J.BeginArray();
  J.EndArray();
  J.Null();
  J.EndArray();
  J.Member("ok", true);
  J.Member("no", false);
  J.EndObject();
  EXPECT_EQ(J.Text(), R"({"a":1,"list":[-2,"x",{},[],null],"ok":true,"no":false})");
  const TJson V = ParseJson(J.Text());
  EXPECT_EQ(V["a"].Int(), 1);
  EXPECT_EQ(V["list"].Items.size(), 5u);
  EXPECT_TRUE(V["ok"].BoolValue);
  EXPECT_FALSE(V["no"].BoolValue);
}

TEST(JsonWriterTest, KeysAndValuesWithAnyBytesMakeAValidDocument) {
  TJsonWriter J;
  J.BeginObject();
  J.Member("bad \xFF key", "bad \xC0\xAF value\x7F");
  J.Key("list");
  J.BeginArray();
  J.String(std::string("nul\0", 4));
  J.EndArray();
  J.EndObject();
  EXPECT_EQ(J.Text(), "{\"bad \xEF\xBF\xBD key\":\"bad \xEF\xBF\xBD\xEF\xBF\xBD value\\u007f\","
                      "\"list\":[\"nul\\u0000\"]}");
  const TJson V = ParseJson(J.Text());
  EXPECT_EQ(V["bad \xEF\xBF\xBD key"].Str(), "bad \xEF\xBF\xBD\xEF\xBF\xBD value\x7F");
}

// An open object keeps its place while its parent's earlier members and the
// arrays inside it grow, as the dump's forms and controls do.
TEST(JsonWriterTest, DeepAndWideDocumentsKeepTheirOrder) {
  TJsonWriter J;
  J.BeginArray();
  for (int Form = 0; Form < 50; ++Form) {
    J.BeginObject();
    J.Member("z", Form);
    J.Key("controls");
    J.BeginArray();
    for (int C = 0; C < 40; ++C) {
      J.BeginObject();
      J.Member("n", C);
      J.EndObject();
    }
    J.EndArray();
    J.Member("a", -Form);
    J.EndObject();
  }
  J.EndArray();
  const TJson V = ParseJson(J.Text());
  ASSERT_EQ(V.Items.size(), 50u);
  EXPECT_EQ(V.Items[49]["controls"].Items[39]["n"].Int(), 39);
  EXPECT_EQ(V.Items[49]["a"].Int(), -49);
  // Members come out in the order they were written, not sorted.
  EXPECT_EQ(J.Text().substr(0, 20), R"([{"z":0,"controls":[)");
}

TEST(JsonReaderTest, RejectsWhatIsNotJson) {
  // Each text is close to valid JSON and breaks one rule, such as a trailing comma, a leading
  // zero, a repeated name or half a surrogate pair. The doubled backslashes leave the escape
  // itself for the reader to judge.
  for (const char* Bad : {"", "{", "[1,]", "{\"a\":1,}", "{'a':1}", "\"raw\ttab\"", "01", "1.", "-", "nul",
                          "{\"a\":1}{", "\"\\ud800\"", "\"\\x41\"", "{\"a\":1,\"a\":2}"}) {
    SCOPED_TRACE(Bad);
    EXPECT_THROW(ParseJson(Bad), std::runtime_error);
  }
  // The two escapes are one character, so they must come back as a single four-byte sequence and
  // not as two of three bytes.
  EXPECT_EQ(ParseJson("\"\\ud83d\\ude00\"").Str(), "\xF0\x9F\x98\x80");
  EXPECT_DOUBLE_EQ(ParseJson(" -1.5e2 ").NumberValue, -150);
}

} // namespace
} // namespace designer_test
