"""Checks of the text sheets in assets/texts."""

import re
import unittest
from collections import Counter

from sheets import LANGUAGES, TEXT_TABLES, text_sheet

SHEETS = {table: text_sheet(table) for table in TEXT_TABLES}
CELLS = [(row, language) for rows in SHEETS.values() for row in rows for language in LANGUAGES]

ENGLISH_ONLY_ROW = "popup_settings_social_privacy_policy_uptext"
ENGLISH_ONLY_PLACEHOLDERS = {"unlock_with_gems_discount_2": {"<XX>", "<YY>"}}
# English makes these plural with an "s" after the placeholder, which Russian cannot.
RUSSIAN_PLURAL_ROWS = {f"popup_daily_task_description_{task}" for task in ("open_eggs", "speedup_egg", "grab_egg")}
# An emoticon, and nothing but punctuation.
UNTRANSLATED_ROWS = {"TOY_3067_description", "TOY_3103_description"}
SCRIPTS = {"Russian": "[а-яА-Я]", "ChineseSimplified": "[一-鿿]", "ChineseTraditional": "[一-鿿]",
           "Japanese": "[ぁ-ヿ一-鿿]", "Korean": "[가-힣]", "Thai": "[ก-๛]"}


def placeholders(text):
    return set(re.findall(r"\{[^{}]*\}|</?[A-Za-z][^<>]*>|[{}]", text))


def expected_placeholders(row, language):
    expected = placeholders(row["English"])
    if language != "English":
        expected -= ENGLISH_ONLY_PLACEHOLDERS.get(row["id"], set())
    if language == "Russian" and row["id"] in RUSSIAN_PLURAL_ROWS:
        expected = expected - {"<egg>"} | {"<eggs>"}
    return expected


class TextSheets(unittest.TestCase):
    def assert_no_cell(self, is_faulty):
        self.assertEqual([(row["id"], language) for row, language in CELLS if is_faulty(row, language)], [])

    def test_only_the_english_only_row_has_empty_cells(self):
        def may_be_empty(row, language):
            return row["id"] == ENGLISH_ONLY_ROW and language != "English"

        self.assert_no_cell(lambda row, language: (not row[language].strip()) != may_be_empty(row, language))

    def test_translations_keep_their_placeholders(self):
        self.assert_no_cell(lambda row, language: placeholders(row[language]) != expected_placeholders(row, language))

    def test_english_uses_only_placeholders_that_the_game_fills(self):
        known = r"\{[0-2]\}|<(title|eggs?|(prior )?world|XX|YY|price|MACHINE_000[2-5]_name|color=\w+|/color)>"
        used = set().union(*(placeholders(row["English"]) for row, _ in CELLS))
        self.assertEqual([name for name in used if not re.fullmatch(known, name)], [])

    def test_toy_descriptions_are_in_the_script_of_their_language(self):
        self.assert_no_cell(lambda row, language: re.fullmatch(r"TOY_\d+_description", row["id"])
                            and row["id"] not in UNTRANSLATED_ROWS
                            and language in SCRIPTS and not re.search(SCRIPTS[language], row[language]))

    def test_french_holds_its_marks_and_quotes_to_their_words(self):
        # Beside a plain space, or none, a mark or a guillemet could wrap onto a line of its own.
        self.assert_no_cell(lambda row, language: language == "French"
                            and re.search(r" [!?:;»]|« |«[^\u00a0]|[^\u00a0]»", row[language]))

    def test_english_is_spelled_the_american_way(self):
        british = r"colour|favour|honour|neighbour|behaviour|flavour|armour|humour|metre|centre|theatre|litre"
        self.assert_no_cell(lambda row, language: language == "English" and re.search(british, row[language], re.I))

    def test_no_toy_text_appears_twice_in_a_world(self):
        counts = Counter((table, language, row[language].strip()) for table, rows in SHEETS.items() for row in rows
                         for language in LANGUAGES if row["id"].startswith("TOY_"))
        self.assertEqual([text for text, count in counts.items() if count > 1], [])


if __name__ == "__main__":
    unittest.main()
