// hello: a program built against the installed Zelmar package. A form
// with an outline check list, a button and a navigator over a table of an
// SQLite file, which the program fills with three rows when it is new.
//
//   hello FILE.db            shows the form on $DISPLAY until it is closed
//   hello FILE.db --print    builds the form, prints what it shows, ends
//
// Linking libzelmar.so starts the package's units; the program only uses
// its controls.
#include "buttons/UniButton.h"
#include "navigator/ZikJump.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/data/DataSource.h"
#include "platform/data/SQLiteDataSet.h"
#include "platform/x11/X11Host.h"
#include "unilist/UniList.h"

#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

using namespace platform;

namespace {

// A table of fruit, unless the file already has one.
bool PrepareDatabase(const std::string& Path) {
  sqlite3* Db = nullptr;
  if (sqlite3_open(Path.c_str(), &Db) != SQLITE_OK) {
    std::cerr << "hello: cannot open " << Path << "\n";
    sqlite3_close(Db);
    return false;
  }
  const char* Sql = "CREATE TABLE IF NOT EXISTS fruit(id INTEGER PRIMARY KEY, name TEXT);"
                    "INSERT INTO fruit(name) SELECT 'apple' WHERE NOT EXISTS (SELECT 1 FROM fruit);"
                    "INSERT INTO fruit(name) SELECT 'pear' WHERE (SELECT COUNT(*) FROM fruit) = 1;"
                    "INSERT INTO fruit(name) SELECT 'plum' WHERE (SELECT COUNT(*) FROM fruit) = 2;";
  const bool Done = sqlite3_exec(Db, Sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!Done) std::cerr << "hello: " << sqlite3_errmsg(Db) << "\n";
  sqlite3_close(Db);
  return Done;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: hello FILE.db [--print]\n";
    return 2;
  }
  const bool Print = argc > 2 && std::strcmp(argv[2], "--print") == 0;
  if (!PrepareDatabase(argv[1])) return 1;
  try {
    Application->Initialize();
    // The application lives as long as the process; the forms it owns, with
    // their windows, are freed when the program ends.
    struct TForms {
      ~TForms() { Application->DestroyComponents(); }
    } Forms;
    TForm* Form = Application->CreateForm<TForm>();
    Form->SetCaption("Hello, Zelmar");
    Form->SetBounds(100, 100, 320, 240);

    auto* Fruit = new TSQLiteDataSet(Form);
    Fruit->SetDatabaseName(argv[1]);
    Fruit->SetTableName("fruit");
    auto* Source = new TDataSource(Form);
    Source->SetDataSet(Fruit);

    auto* List = new UniList::TUniList(Form);
    List->SetParent(Form);
    List->SetBounds(8, 8, 140, 150);
    List->SetListStyle(UniList::lsCheckBox);
    auto* Button = new UniButton::TUniButton(Form);
    Button->SetParent(Form);
    Button->SetBounds(160, 8, 140, 28);
    Button->SetCaption("Check all");
    Button->SetOnClick(TNotifyEvent([List](TObject*) {
      for (int I = 0; I < List->GetItems()->Count(); ++I) List->SetCheckState(I, cbChecked);
    }));
    auto* Jump = new ZikJump::TDBJump(Form);
    Jump->SetParent(Form);
    Jump->SetBounds(8, 170, 300, 24);
    Jump->SetDataSource(Source);

    Fruit->Open();
    for (Fruit->First(); !Fruit->Eof(); Fruit->Next()) List->GetItems()->Add(Fruit->FieldByName("name")->AsString());
    Fruit->First();
    Form->Show();

    if (Print) {
      Button->Click();
      std::cout << "records: " << Fruit->RecordCount() << "\n";
      for (int I = 0; I < List->GetItems()->Count(); ++I)
        std::cout << "item: " << List->GetItems()->Strings(I) << (List->GetCheckState(I) ? " [x]" : " [ ]") << "\n";
      std::cout << "navigator: " << Jump->Editor()->GetText() << "\n";
      return 0;
    }
    const char* Display = std::getenv("DISPLAY");
    if (!Display || !*Display || !x11::Open(Display)) {
      std::cerr << "hello: no display; --print shows the form's content instead\n";
      return 1;
    }
    Application->Run();
    x11::Close();
    return 0;
  } catch (const std::exception& E) {
    std::cerr << "hello: " << E.what() << "\n";
    return 1;
  }
}
