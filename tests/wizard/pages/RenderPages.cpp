// Renders each of the twelve wizard pages, for each flow, to a PNG file in the
// folder given as the first argument, so that the pages can be looked at
// without a display. The lists show small trees with a choice made on each.

#include "configuration/SignInfo.h"
#include "platform/MessageBox.h"
#include "platform/qt/ListBox.h"
#include "wizard/TestTrees.h"
#include "wizard/mainform.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

namespace {

struct Flow {
    const char* name;
    const char* option;
    TQ40Mode tq40Mode;
};

const Flow Flows[] = {
    {"choice", "", TQ40Mode::NotChosen},       {"kave", "/KAVE", TQ40Mode::NotChosen},
    {"vetra", "/VETRA", TQ40Mode::NotChosen},  {"nardel", "/NARDEL", TQ40Mode::NotChosen},
    {"tq40-rdk", "/TQ40", TQ40Mode::RdkDevices}, {"tq40-kave", "/TQ40", TQ40Mode::Kave},
    {"tq40-vetra", "/TQ40", TQ40Mode::Vetra},
};

void Refill(TFormMain& form, ListBox* list, void (TFormMain::*fill)(ListBox*), void (TFormMain::*show)())
{
    list->Clear();
    form.m_listIndexMap.clear();
    (form.*fill)(list);
    (form.*show)();
}

void FillKaveLists(TFormMain& form)
{
    KaveTree tree(form.m_bexorRcc);
    tree.north->SetSelected(1);
    tree.lcc1->SetSelected(1);
    tree.lcc1->SetRole(1);
    tree.t1->SetSelected(1);
    tree.os1->SetSelected(1);
    tree.os4->SetSelected(1);
    Refill(form, form.m_pControlOfficeListBox, &TFormMain::FillBexorControlOfficeList,
           &TFormMain::ShowControlOfficeDetails);
    Refill(form, form.m_pLccListBox, &TFormMain::FillBexorLccList, &TFormMain::ShowLccDetails);
    Refill(form, form.m_pTprListBox, &TFormMain::FillBexorTransponderList, &TFormMain::ShowTransponderDetails);
    Refill(form, form.m_pDevListBox, &TFormMain::FillBexorOutstationList, &TFormMain::ShowOutstationDetails);
    form.m_listIndexMap.clear();
}

void FillSignLists(TFormMain& form)
{
    SignTree tree(form.m_signRcc);
    tree.co10->SetSelected(1);
    tree.lcc1->SetSelected(1);
    tree.t1->SetSelected(1);
    Refill(form, form.m_pControlOfficeListBox, &TFormMain::FillSignControlOfficeList,
           &TFormMain::ShowControlOfficeDetails);
    Refill(form, form.m_pLccListBox, &TFormMain::FillSignLccList, &TFormMain::ShowLccDetails);
    Refill(form, form.m_pTprListBox, &TFormMain::FillSignTransponderList, &TFormMain::ShowTransponderDetails);
    form.m_pDevListBox->Clear();
    form.m_listIndexMap.clear();
    form.FillSignDeviceList(form.m_pDevListBox);
    form.m_pDevListBox->SetSelected(1, true);
    form.ShowSignDetails();
    form.m_listIndexMap.clear();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s output-folder\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    RecordingMessageBox boxes;
    const MessageBoxScope scope(boxes);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    int failures = 0;
    for (const Flow& flow : Flows) {
        SignInfo catalogue;
        TFormMain form(nullptr, &catalogue, QELM2_CATALOGUE_FOLDER);
        if (form.TerminateRequested()) {
            std::fprintf(stderr, "the catalogue in %s did not load\n", QELM2_CATALOGUE_FOLDER);
            return 1;
        }
        form.FormCreate({flow.option});
        if (flow.tq40Mode != TQ40Mode::NotChosen) {
            form.m_tq40Mode = flow.tq40Mode;
            form.ConfigurePagesForType();
        }
        if (form.Flow() == WizardFlow::Kave)
            FillKaveLists(form);
        else if (form.Flow() != WizardFlow::None)
            FillSignLists(form);
        form.show();
        for (int page = 0; page < 12; ++page) {
            form.ShowPage(page);
            char name[64];
            std::snprintf(name, sizeof name, "%s-%02d.png", flow.name, page);
            if (!form.grab().save(folder + QLatin1Char('/') + QLatin1String(name))) {
                std::fprintf(stderr, "could not write %s\n", name);
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
