// The translatable texts of the text lists with their built-in defaults (Windows-1250), and the
// fixed heading forms of the manufacturer sections.
#include "textlists/list_texts.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/messages.h>

namespace listora {
namespace {

struct DefaultText {
  int id;
  int size;
  const char* text;
};

const DefaultText kDefaults[] = {
    {53, 15, "K\xe9sz\xfcl\xe9k lista"},
    {54, 12, "K\xe1" "bel lista"},
    {55, 16, "Sorkapocs lista"},
    {56, 17, "Egy\xe9" "banyag lista"},
    {57, 10, "Adatb\xe1zis"},
    {58, 117, "                 Csoport                              Alcsoport                            K\xe9sz\xfcl\xe9k            Terv-"},
    {59, 116, "                                                                                                                jel"},
    {60, 106, "              T\xedpus                Szimb.Doboz.Egyv.Elren.                                               "},
    {61, 91, "                                                                   1.jellemz\xf5/n\xe9vlegesadat"},
    {62, 79, "N \xe9 v l e g e s  a d a t o k                                                  "},
    {63, 104, "                   2.jellemz\xf5/n\xe9vlegesadat                   3.jellemz\xf5/n\xe9vlegesadat                   "},
    {64, 10, "Anyagsz\xe1m"},
    {65, 154, " K\xe1" "bel t\xedpus              Szerkezet              \xc9rsz\xe1m \xc1tm\xe9r\xf5 Anyagsz\xe1m    V\xe9gelz\xe1r\xf3 adatb\xe1zis    V\xe9gelz\xe1r\xf3 a.sz. Kifejt\xe9s adatb\xe1zis      Kifejt\xe9s a.sz."},
    {66, 63, " Sorkapocs csoport    Sorkapocs t\xedpus   N\xe9vl.\xe1ram. N\xe9vl.fesz. "},
    {67, 69, "Max.vez.      X[mm] Y[mm] Z[mm] K\xf3" "dsz\xe1m              Anyagsz\xe1m      "},
    {68, 140, "                   Csoport                                   Anyag                                   Anyag n\xe9v              Anyagsz\xe1m      "},
    {205, 125, "       L\xe9trehoz\xe1si d\xe1tum   M\xf3" "dos\xedt\xe1si d\xe1tum    L\xe9trehoz\xe1si d\xe1tum   M\xf3" "dos\xedt\xe1si d\xe1tum    L\xe9trehoz\xe1si d\xe1tum   M\xf3" "dos\xedt\xe1si d\xe1tum "},
    {206, 126, "       ____________  K\xe9sz\xfcl\xe9k ________________ _______________ T\xedpus _________________ ___________ N\xe9vleges adat ____________"},
    {207, 80, "  L\xe9trehoz\xe1si d\xe1tum   M\xf3" "dos\xedt\xe1si d\xe1tum    L\xe9trehoz\xe1si d\xe1tum   M\xf3" "dos\xedt\xe1si d\xe1tum "},
    {208, 82, "  ____________ K\xe1" "bel t\xedpus ______________ __________ K\xe1" "bel Szerkezet ____________"},
    {209, 145, "________  Sorkapocs csoport ___________ ___________ Sorkapocs t\xedpus ___________ _________ Sorkapocs k\xf3" "dsz\xe1m ___________  Csoport  T\xedpus    K\xf3" "d  "},
    {210, 144, "L\xe9trehoz\xe1si d\xe1tum   M\xf3" "dos\xedt\xe1si d\xe1tum    L\xe9trehoz\xe1si d\xe1tum   M\xf3" "dos\xedt\xe1si d\xe1tum    L\xe9trehoz\xe1si d\xe1tum   M\xf3" "dos\xedt\xe1si d\xe1tum       [Id]    [Id]    [Id]"},
    {211, 82, "  _______________ Anyag _________________ _____________ Anyag n\xe9v _______________"},
    {69, 14, "janu\xe1r..."},
    {70, 14, "febru\xe1r..."},
    {71, 14, "m\xe1rcius..."},
    {72, 14, "\xe1prilis..."},
    {73, 14, "m\xe1jus..."},
    {74, 14, "j\xfanius..."},
    {75, 14, "j\xfalius..."},
    {76, 14, "augusztus..."},
    {77, 14, "szeptember..."},
    {78, 14, "okt\xf3" "ber..."},
    {79, 14, "november..."},
    {80, 14, "december..."},
    {27, 17, "K\xe9sz\xfclt:........"},
    {89, 19, "Adatb\xe1zis:........"},
    {82, 27, "Gy\xe1rt\xf3/Forgalmaz\xf3=        "},
    {84, 17, "Szerelend\xf5=     "},
    {85, 16, "Egys\xe9g\xe1r=      "},
    {86, 16, "Szerel\xe9s=      "},
    {145, 25, "Kapcsolt elemek:........"},
    {90, 61, "Sorkapocs k\xf6lts\xe9gadatok adatb\xe1zis lista"},
    {91, 61, "K\xe9sz\xfcl\xe9k k\xf6lts\xe9gadatok adatb\xe1zis lista"},
    {92, 61, "K\xe1" "bel k\xf6lts\xe9gadatok adatb\xe1zis lista"},
    {93, 61, "Egy\xe9" "b anyag k\xf6lts\xe9gadatok adatb\xe1zis lista"},
    // The labels of the graphic lists' cells; 30 follows the "%-3i" of the turned views.
    {28, 17, "Azonos\xedt\xf3:...   "},
    {29, 17, "Forgatott:...   "},
    {30, 5, "fok..   "},
    {31, 15, "Fel\xfclet:...   "},
    {32, 19, "Csatlakoz\xe1s:...   "},
    {33, 16, "Keretn\xe9v:...   "},
    {34, 17, "Keretsz\xe1m:...   "},
    {35, 17, "Tervjelek:...   "},
    {36, 15, "Tervjel:...   "},
    {37, 16, "Magass\xe1g:...   "},
    {38, 16, "Felfog\xe1s:...   "},
    {39, 16, "K\xe9sz\xfcl\xe9k:...   "},
    {179, 16, "lapsz\xe1m:....   "},
    {40, 41, "Sorkapocs tulajdons\xe1g\xfa k\xe9sz\xfcl\xe9k!.....   "},
    {41, 36, "Nem sorkapocs tulajdons\xe1g\xfa......   "},
    {42, 18, "Anyagsz\xe1m:....   "},
    {43, 18, "F\xf5" "csoport....    "},
    {44, 15, "Csoport....   "},
    {45, 16, "K\xe9sz\xfcl\xe9k....   "},
    {46, 15, "Tervjel....   "},
    {47, 18, "Jellemz\xf5 1....   "},
    {48, 18, "Jellemz\xf5 2....   "},
    {49, 18, "Jellemz\xf5 3....   "},
    {50, 13, "T\xedpus....   "},
    {52, 35, "K\xe9sz\xfcl\xe9k tartalomjegyz\xe9k:......   "},
};

}  // namespace

const char kTerminalDetailShort[] = "Max.vez.      X[mm] Y[mm] Z[mm] ";
const char kTerminalDetailA[] = "S\xedn   Bek\xf6t\xe9s Emelet Funkci\xf3k       Minim\xe1lis vezet\xe9k       Maxim\xe1lis vezet\xe9k       Helyettes\xedt\xf5 t\xedpus                     Avul\xe1s      L\xe9trehoz\xe1si d\xe1tum   M\xf3" "dos\xedt\xe1si d\xe1tum   Gy\xe1r.Csoport T\xedpus K\xf3" "d ";
const char kTerminalDetailB[] = "K\xf3" "dsz\xe1m              Anyagsz\xe1m      Sz\xedn                    Anyag                   Kieg\xe9sz\xedt\xf5                      Csomag                                                          [Id]  [Id]  [Id]";
const char kAccessoryA[] = " Tartoz\xe9k csoport     Tartoz\xe9k t\xedpus       Tartoz\xe9k             Sz\xedn                    Anyag                   Tulajdons\xe1g             ";
const char kAccessoryB[] = "M\xe9ret   Hozz\xe1rendelve            Csomag Avul\xe1s      L\xe9trehoz\xe1si d\xe1tum   M\xf3" "dos\xedt\xe1si d\xe1tum   Gy\xe1r.[Csop][T\xedp.][Tar.]";
const char kFunctionA[] = " Tartoz\xe9k csoport     Tartoz\xe9k t\xedpus       Tartoz\xe9k             Hozz\xe1rendelve            [ Id.]             [Csop][T\xedp.][Tar.] ";
const char kFunctionB[] = "H\xfcvely csoport       H\xfcvely t\xedpus         H\xfcvely tartoz\xe9k      [Csop][T\xedp.][Tar.] Csavar csoport       Csavar t\xedpus         Csavar tartoz\xe9k      [Csop][T\xedp.][Tar.]";
const char kFunctionC[] = "Sz\xedn                    Anyag                   Tulajdons\xe1g             M\xe9ret";

namespace {

struct LoadedTexts {
  bool loaded = false;
  char texts[sizeof kDefaults / sizeof kDefaults[0]][160] = {{0}};
};

LoadedTexts& Loaded() {
  static LoadedTexts loaded;
  return loaded;
}

}  // namespace

const char* ListText(int id) {
  LoadListTexts();
  for (size_t i = 0; i < sizeof kDefaults / sizeof kDefaults[0]; ++i)
    if (kDefaults[i].id == id) return Loaded().texts[i];
  return "";
}

void ForgetListTexts() { Loaded() = LoadedTexts(); }

}  // namespace listora

void LoadListTexts(void) {
  listora::LoadedTexts& l = listora::Loaded();
  if (l.loaded) return;
  l.loaded = true;
  for (size_t i = 0; i < sizeof listora::kDefaults / sizeof listora::kDefaults[0]; ++i) {
    const listora::DefaultText& d = listora::kDefaults[i];
    char* text = l.texts[i];
    snprintf(text, sizeof l.texts[i], "%s", d.text);
    char loaded[160] = {0};
    // A text of the plan text library replaces the default; without the library the default stands.
    if (PlanString(d.id, loaded, d.size) > 0 && loaded[0]) snprintf(text, sizeof l.texts[i], "%s", loaded);
  }
}
