#pragma once
// The page road the wizard follows, from the tool and its TQ40 mode.

enum class WizardFlow { None, Kave, Vetra, Rdk };
