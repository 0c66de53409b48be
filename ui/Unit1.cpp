// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "ui/Unit1.h"

#include "assessment/WeightAssessment.h"

// Turns typed text into a displayed verdict; Form1 starts null.
TForm1 *Form1 = nullptr;

void TForm1::Button1Click(QObject *)
{
    const std::string weightText = Edit1->EnteredText();
    const std::string heightText = Edit2->EnteredText();
    // Both arguments are strings, so swapping them would still compile.
    Panel1->AnnounceCaption(weight::AssessWeight(weightText, heightText));
}
