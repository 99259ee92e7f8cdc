// Reading catalogues as translators' tools write them, plural rules, and the language a locale asks for.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "i18n/catalog.h"
#include "i18n/language.h"
#include "i18n/plural_rule.h"
#include "i18n/po_file.h"

namespace {

constexpr std::string_view kRussianRule =
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";

constexpr std::string_view kCatalogue = R"(# A translator's comment
msgid ""
msgstr ""
"Language: xx\n"
"Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n"

#: screens/splash.cpp
msgid "продолжить"
msgstr "go on"

# A text continued over lines, with escapes.
msgid ""
"затем нажмите \"характеристики\" "
"и на панель"
msgstr "then \"stats\"\t"
"and\\the panel\n"

#, fuzzy
msgid "дух"
msgstr "a guess"

msgid "троль"
msgstr ""

msgctxt "menu"
msgid "Help"
msgstr "Hilfe"

#~ msgid "old"
#~ msgstr "alt"

msgid "%d пиксель"
msgid_plural "%d пикселей"
msgstr[0] "%d one"
msgstr[1] "%d few"
msgstr[2] "%d many"
)";

TEST(PoFile, ReadsEntriesAsMsgfmtDoes) {
  std::string error;
  const std::optional<i18n::PoFile> file = i18n::parse_po(kCatalogue, error);
  ASSERT_TRUE(file) << error;
  ASSERT_EQ(file->entries.size(), 7u);
  EXPECT_EQ(i18n::header_field(file->entries[0].strings[0], "Language"), "xx");
  EXPECT_EQ(file->entries[2].id, "затем нажмите \"характеристики\" и на панель");
  EXPECT_EQ(file->entries[2].strings[0], "then \"stats\"\tand\\the panel\n");
  EXPECT_TRUE(file->entries[3].fuzzy);
  EXPECT_FALSE(file->entries[4].fuzzy);
  EXPECT_EQ(file->entries[5].context, "menu");
  EXPECT_EQ(file->entries[6].id_plural, "%d пикселей");
  EXPECT_EQ(file->entries[6].strings.size(), 3u);
}

TEST(PoFile, RefusesWhatIsNoCatalogueSayingWhere) {
  const struct {
    std::string_view text, error;
  } cases[] = {
      {"msgid \"a\"\nmsgstr \"b", "line 2: a text must be in double quotes"},
      {"msgid \"a\"\n", "line 2: the last entry has no msgstr"},
      {"msgstr \"b\"\n", "line 1: msgstr without msgid"},
      {"msgid \"a\"\nmsgid \"b\"\n", "line 2: msgid twice in one entry"},
      {"msgid \"a\"\nmsgstr[0] \"b\"\n", "line 2: msgstr[0] without msgid_plural"},
      {"msgid \"a\"\nmsgid_plural \"b\"\nmsgstr \"c\"\n", "line 3: an entry with msgid_plural needs msgstr[N]"},
      {"msgid \"a\"\nmsgid_plural \"b\"\nmsgstr[1] \"c\"\n", "line 3: plural forms out of order"},
      {"msgid \"a\\q\"\nmsgstr \"\"\n", "line 1: unknown escape \\q"},
      {"msgid \"a\"\nmsgstr \"b\" \"c\"\n", "line 2: a double quote inside a text must be written \\\""},
      {"<html>404</html>\n", "line 1: a keyword without its text"},
      {"\"b\"\n", "line 1: a continued text with nothing before it"},
      {"msgid \"\xff\"\nmsgstr \"\"\n", "the catalogue is not UTF-8"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(i18n::parse_po(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(PluralRule, ChoosesEachLanguagesForms) {
  std::string error;
  const std::optional<i18n::PluralRule> russian = i18n::PluralRule::parse(kRussianRule, error);
  ASSERT_TRUE(russian) << error;
  EXPECT_EQ(russian->forms(), 3);
  // 1, 21, 101 take the first form; 2-4, 22-24 the second; 0, 5-20, 111-114 the third.
  const std::array<std::pair<std::uint64_t, int>, 14> counts{
      {{1, 0}, {21, 0}, {101, 0}, {2, 1}, {4, 1}, {22, 1}, {34, 1}, {0, 2}, {5, 2}, {11, 2}, {12, 2}, {15, 2},
       {111, 2}, {600, 2}}};
  for (const auto& [n, form] : counts) EXPECT_EQ(russian->form(n), form) << n;

  // The game's own texts follow the same rule without a catalogue.
  for (const auto& [n, form] : counts) EXPECT_EQ(i18n::source_form(n), form) << n;

  const i18n::PluralRule english;  // n != 1
  EXPECT_EQ(english.form(1), 0);
  EXPECT_EQ(english.form(0), 1);
  EXPECT_EQ(english.form(15), 1);

  const auto one_form = i18n::PluralRule::parse("nplurals=1; plural=0;", error);
  ASSERT_TRUE(one_form) << error;
  EXPECT_EQ(one_form->form(7), 0);
  // Division by zero, and a form past the last, are not the end of the game.
  const auto odd = i18n::PluralRule::parse("nplurals=2; plural=n/(n-n) + !n * 7;", error);
  ASSERT_TRUE(odd) << error;
  EXPECT_EQ(odd->form(0), 0);
  EXPECT_EQ(odd->form(3), 0);
}

TEST(PluralRule, RefusesWhatIsNoRule) {
  const std::string deep = "nplurals=2; plural=" + std::string(200, '(') + "n" + std::string(200, ')') + ";";
  std::string chain = "nplurals=2; plural=n";
  for (int i = 0; i < 300; ++i) chain += "+n";
  for (const std::string& rule : {std::string("plural=n!=1;"), std::string("nplurals=0; plural=0;"),
                                  std::string("nplurals=2; plural=n !!= 1;"), std::string("nplurals=2; plural=(n;"),
                                  std::string("nplurals=2; plural=n ? 1;"), std::string("nplurals=2; plural=m;"),
                                  std::string("nplurals=2; plural=n = 1;"), std::string("nplurals=2; plural=;"),
                                  deep, chain + ";"}) {
    std::string error;
    EXPECT_FALSE(i18n::PluralRule::parse(rule, error)) << rule;
    EXPECT_FALSE(error.empty()) << rule;
  }
}

TEST(Catalog, TranslatesCheckedTextsAndLeavesTheRest) {
  std::string error;
  const std::optional<i18n::Catalog> c = i18n::Catalog::read("xx", kCatalogue, error);
  ASSERT_TRUE(c) << error;
  EXPECT_EQ(c->language(), "xx");
  EXPECT_EQ(c->tr("продолжить"), "go on");
  // A guess, an empty translation, a text with a context: the game's own text.
  EXPECT_EQ(c->tr("дух"), "дух");
  EXPECT_EQ(c->tr("троль"), "троль");
  EXPECT_EQ(c->tr("Help"), "Help");
  EXPECT_EQ(c->tr("не в каталоге"), "не в каталоге");
  EXPECT_EQ(c->tr(""), "");
  constexpr i18n::CountedText pixels = i18n::N_count("%d пиксель", "%d пикселя", "%d пикселей");
  EXPECT_EQ(c->tr_count(pixels, 1), "1 one");
  EXPECT_EQ(c->tr_count(pixels, 3), "3 few");
  EXPECT_EQ(c->tr_count(pixels, 15), "15 many");
  EXPECT_EQ(c->tr_count(pixels, -21), "-21 one");
  // Not in the catalogue, and in the game's own texts: the source's three forms by its own rule.
  constexpr i18n::CountedText steps = i18n::N_count("%d шаг", "%d шага", "%d шагов");
  const i18n::Catalog source;
  for (const i18n::Catalog* catalogue : {&*c, &source}) {
    EXPECT_EQ(catalogue->tr_count(steps, 1), "1 шаг");
    EXPECT_EQ(catalogue->tr_count(steps, 34), "34 шага");
    EXPECT_EQ(catalogue->tr_count(steps, 12), "12 шагов");
  }
  EXPECT_EQ(source.language(), "ru");
  EXPECT_EQ(source.tr("продолжить"), "продолжить");
}

TEST(Catalog, RefusesCountedTextsThatDisagreeWithTheRule) {
  std::string error;
  EXPECT_FALSE(i18n::Catalog::read("xx", "msgid \"%d a\"\nmsgid_plural \"%d b\"\nmsgstr[0] \"x\"\nmsgstr[1] \"y\"\n", error));
  EXPECT_EQ(error, "the catalogue has counted texts but no Plural-Forms in its header");
  const std::string two_of_three = std::string("msgid \"\"\nmsgstr \"Plural-Forms: ") + std::string(kRussianRule) +
                                   "\\n\"\n\nmsgid \"%d a\"\nmsgid_plural \"%d b\"\nmsgstr[0] \"x\"\nmsgstr[1] \"y\"\n";
  EXPECT_FALSE(i18n::Catalog::read("xx", two_of_three, error));
  EXPECT_EQ(error, "\"%d a\" has 2 forms, the plural rule 3");
}

TEST(Catalogues, ReadsEachOnceAndFallsBackToTheGamesOwnTexts) {
  int reads = 0;
  i18n::Catalogues all({"en", "ru"}, [&](std::string_view language) -> std::optional<std::string> {
    ++reads;
    if (language == "en") return std::string("msgid \"да\"\nmsgstr \"yes\"\n");
    if (language == "ru") return std::string("msgid \"да\"\nmsgstr \"да\"\nbroken\n");
    return std::nullopt;
  });
  std::string error;
  EXPECT_EQ(all.get("en", error).tr("да"), "yes");
  EXPECT_EQ(&all.get("en", error), &all.get("en", error));
  EXPECT_EQ(reads, 1);
  EXPECT_TRUE(error.empty());
  EXPECT_EQ(all.get("ru", error).tr("да"), "да");
  EXPECT_EQ(error, "the catalogue of \"ru\" cannot be read: line 3: a keyword without its text");
  error.clear();
  EXPECT_EQ(all.get("de", error).language(), "ru");
  EXPECT_EQ(error, "there is no catalogue of the language \"de\"");
}

TEST(Language, FollowsTheLocaleOrSpeaksTheGamesOwn) {
  const std::vector<std::string> available{"en", "ru", "pt_BR", "xx"};
  const struct {
    std::string_view locale, language;
  } cases[] = {
      {"en_US.UTF-8", "en"}, {"en_GB", "en"},    {"en", "en"},         {"en-US", "en"},     {"EN_us.utf8", "en"},
      {"ru_RU.UTF-8", "ru"}, {"C", "ru"},        {"POSIX", "ru"},      {"C.UTF-8", "ru"},   {"", "ru"},
      {"de_DE.UTF-8", "ru"}, {"pt_BR", "pt_BR"}, {"pt_PT.UTF-8", "ru"}, {"pt-br", "pt_BR"}, {"xx_YY@euro", "xx"},
  };
  for (const auto& c : cases) EXPECT_EQ(i18n::choose_language(c.locale, available), c.language) << c.locale;
}

TEST(Language, ReadsTheEnvironmentAsGettextDoes) {
  const std::vector<std::string> available{"en", "ru"};
  struct Env {
    const char *lc_all, *lc_messages, *lang, *language;
  };
  static Env env{};
  const auto get = [](const char* name) -> const char* {
    const std::string_view n = name;
    return n == "LC_ALL" ? env.lc_all : n == "LC_MESSAGES" ? env.lc_messages : n == "LANG" ? env.lang
         : n == "LANGUAGE" ? env.language : nullptr;
  };
  const struct {
    Env env;
    std::string_view language;
  } cases[] = {
      {{nullptr, nullptr, "en_US.UTF-8", nullptr}, "en"},
      {{nullptr, nullptr, "C", nullptr}, "ru"},
      {{nullptr, nullptr, nullptr, nullptr}, "ru"},
      {{nullptr, "en_US.UTF-8", "ru_RU.UTF-8", nullptr}, "en"},
      {{"ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8", nullptr}, "ru"},
      {{"", "", "en_GB.UTF-8", nullptr}, "en"},
      {{nullptr, nullptr, "de_DE.UTF-8", "fr:en:ru"}, "en"},
      {{nullptr, nullptr, "en_US.UTF-8", "ru"}, "ru"},
      {{nullptr, nullptr, "C", "en"}, "ru"},  // LANGUAGE means nothing in the C locale
      {{nullptr, nullptr, "de_DE.UTF-8", "fr:de"}, "ru"},
  };
  for (const auto& c : cases) {
    env = c.env;
    EXPECT_EQ(i18n::language_from_environment(get, available), c.language)
        << (c.env.lang ? c.env.lang : "-") << " " << (c.env.language ? c.env.language : "-");
  }
}

}  // namespace
