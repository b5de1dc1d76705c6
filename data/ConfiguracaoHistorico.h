#pragma once

#include <QString>

#include "cargabal/carga/HistoricoEnvios.h"

// How many days the load folders' histories keep, as the shop sets it: the key "Dias" of the section
// "[Historico]" of the settings file in the state folder (CorvanCargaBal.ini, the window's, which its
// "Salvar" keeps as it is), where the shop's IT person sets it once for the window and the nightly
// export alike. The environment variable CARGABAL_HISTORICO_DIAS overrides it (a single job, a test);
// 90 when neither says. A value that is not a whole number of days from 1 to 36500 is told through
// qWarning, naming the file, and not used.
cargabal::LimitesHistorico LimitesHistoricoDaLoja(const QString& arquivoConfiguracao);

// The settings file of the state folder `pastaEstado`: the window's CorvanCargaBal.ini.
QString ArquivoConfiguracaoDaLoja(const QString& pastaEstado);
