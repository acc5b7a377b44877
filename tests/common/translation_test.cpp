/*
 * Checks Formos_vertimas, which applies lang_<N>f.ini from mKalbu_katalogas for language mKalba to
 * a shown frm_Bandymas. The section is the form's name unless another is given. Keys address
 * captions, control array members, list columns, tabs and the window caption. Teksto_vertimas
 * reads lang_<N>m.ini, and Ini_skaitymas reads any file by section and key.
 */
#include "common/translation.h"

#include "platform/text/text.h"
#include "window_fixture.h"

namespace velmora {
namespace {

struct Translation : WindowServices {
    frm_Bandymas w;
    // The window is shown before each translation.
    Translation() { w.Show(); }
};

TEST_F(Translation, CaptionsHeadersTabsAndTheWindowsCaption) {
    // Section and keys match without regard to case. "(7)" addresses array member 7, while the
    // bare name reaches no member. List columns and TabStrip tabs count from 1, TabbedDialog tabs
    // from 0. A text box gets no caption, and lblFtitle sets the window's caption.
    language_file(
        "[FRM_BANDYMAS]\n"
        "z_vardas=Name\n"
        "V_Nera(7)=None 7\n"
        "v_Nera=Bare name\n"
        "f_Imone=Company\n"
        "lv_Sarasas.2.=Title\n"
        "ts_Korteles.1.=First\n"
        "sst_Puslapiai.0.=Zero\n"
        "sst_Puslapiai.1.=One\n"
        "t_Vardas=no caption\n"
        "m_Gerai=\n"
        "lblFtitle=Test window\n");
    Formos_vertimas(w, "f", "");
    EXPECT_EQ(w.z_Vardas.Caption(), "Name");
    EXPECT_EQ(w.f_Imone.Caption(), "Company");
    EXPECT_EQ(w.v_Nera(7).Caption(), "None 7");
    EXPECT_EQ(w.v_Nera(0).Caption(), "Nėra");  // members only under their indexed key
    EXPECT_EQ(w.lv_Sarasas.ColumnHeaders()(1).Text(), "Nr");
    EXPECT_EQ(w.lv_Sarasas.ColumnHeaders()(2).Text(), "Title");
    EXPECT_EQ(w.ts_Korteles.TabCaption(1), "First");
    EXPECT_EQ(w.ts_Korteles.TabCaption(2), "Antra");
    EXPECT_EQ(w.sst_Puslapiai.TabCaption(0), "Zero");
    EXPECT_EQ(w.sst_Puslapiai.TabCaption(1), "One");
    EXPECT_EQ(w.t_Vardas.Text(), "");
    EXPECT_EQ(w.m_Gerai.Caption(), "Gerai");  // an empty value never blanks a caption
    EXPECT_EQ(w.Caption(), "Test window");
}

// not_translate keeps the control's own caption, but its column keys are still applied.
TEST_F(Translation, NotTranslateKeepsTheCaptionButNotTheColumns) {
    language_file("[frm_Bandymas]\nm_Gerai=OK\nlv_Sarasas=List\nlv_Sarasas.1.=No.\n");
    w.m_Gerai.Tag("not_translate");
    w.lv_Sarasas.Tag("not_translate");
    Formos_vertimas(w, "f", "");
    EXPECT_EQ(w.m_Gerai.Caption(), "Gerai");
    EXPECT_EQ(w.lv_Sarasas.ColumnHeaders()(1).Text(), "No.");
}

// The limit counts characters: 126 two-byte letters survive from 130.
TEST_F(Translation, ValuesAreCutAt126Characters) {
    const std::string long_value = text::repeat("ą", 130);
    language_file("[frm_Bandymas]\nz_Vardas=" + long_value + "\n");
    Formos_vertimas(w, "f", "");
    EXPECT_EQ(w.z_Vardas.Caption(), text::repeat("ą", 126));
}

// A file in code page 1257 is read into the same UTF-8 caption, and the third argument picks the
// section.
TEST_F(Translation, CodePage1257FilesAndAnotherSection) {
    language_file(text::to_cp1257("[Kita]\nz_Vardas=Vardas ir pavardė\n"));
    Formos_vertimas(w, "f", "Kita");
    EXPECT_EQ(w.z_Vardas.Caption(), "Vardas ir pavardė");
}

// Language 1 is never translated, even with a file. A missing or empty file leaves captions
// untouched.
TEST_F(Translation, NothingForLanguageOneOrWithoutAFile) {
    language_file("[frm_Bandymas]\nz_Vardas=Name\n");
    module_values().mKalba = 1;
    write("lang_1f.ini", "[frm_Bandymas]\nz_Vardas=Name\n");
    Formos_vertimas(w, "f", "");
    EXPECT_EQ(w.z_Vardas.Caption(), "Vardas");

    module_values().mKalba = 3;  // no lang_3f.ini
    Formos_vertimas(w, "f", "");
    write("lang_4f.ini", "");
    module_values().mKalba = 4;  // an empty file
    Formos_vertimas(w, "f", "");
    EXPECT_EQ(w.z_Vardas.Caption(), "Vardas");
}

// Under this section, each caption is recorded with the section in lower case, the control name
// and the caption before translation, in control order. The not_translate button is included but
// keeps its caption.
TEST_F(Translation, TheSuitesCatalogueWindowCollectsItsUntranslatedCaptions) {
    language_file("[frmNorqKatalogai]\nz_Vardas=Name\nm_Gerai=OK\n");
    w.m_Gerai.Tag("not_translate");
    Formos_vertimas(w, "f", "frmNorqKatalogai");
    const auto& rows = module_values().mVertimu_rinkinys;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].f, "frmnorqkatalogai");
    EXPECT_EQ(rows[0].p, "z_Vardas");
    EXPECT_EQ(rows[0].t, "Vardas");
    EXPECT_EQ(rows[1].p, "m_Gerai");
    EXPECT_EQ(w.m_Gerai.Caption(), "Gerai");
}

// Keys ignore case, and the optional last argument overrides mKalba. A missing key, an empty
// section or a language without a file returns the default.
TEST_F(Translation, ModuleTexts) {
    module_values().mKalbu_katalogas = dir.path().string();
    module_values().mKalba = 2;
    write("lang_2m.ini", "[ModuleNorqGlobal]\nLabas=Hello\n");
    write("lang_3m.ini", "[ModuleNorqGlobal]\nLabas=Hallo\n");
    EXPECT_EQ(Teksto_vertimas("ModuleNorqGlobal", "labas", "Labas"), "Hello");
    EXPECT_EQ(Teksto_vertimas("ModuleNorqGlobal", "Labas", "Labas", 3), "Hallo");
    EXPECT_EQ(Teksto_vertimas("ModuleNorqGlobal", "Nera", "Nėra"), "Nėra");
    EXPECT_EQ(Teksto_vertimas("", "Labas", "Labas"), "Labas");
    EXPECT_EQ(Teksto_vertimas("ModuleNorqGlobal", "Labas", "Labas", 5), "Labas");
}

// Section and key ignore case, and quotes are stripped. An empty value, a missing key or a missing
// file gives the default.
TEST_F(Translation, IniReaderAndByteText) {
    const std::string file = write("a.ini", "[S]\nk=\"quoted\"\nempty=\n");
    EXPECT_EQ(Ini_skaitymas("s", "K", file, "d"), "quoted");
    EXPECT_EQ(Ini_skaitymas("S", "empty", file, "d"), "d");
    EXPECT_EQ(Ini_skaitymas("S", "missing", file, "d"), "d");
    EXPECT_EQ(Ini_skaitymas("S", "k", dir.file("none.ini"), "d"), "d");
    EXPECT_EQ(Baitas_i_teksta(0), "0");
    EXPECT_EQ(Baitas_i_teksta(255), "255");
}

}  // namespace
}  // namespace velmora
