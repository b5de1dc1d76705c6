#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

#include "cargabal/modelo/Dinheiro.h"

// A weighed product as the shop's database lists it (emp_produto with its location).
struct Produto {
  int32_t codigo = 0;                  // prd_id
  QString nome;                        // prd_nomecont
  cargabal::Dinheiro preco;            // prd_pcovenda_emb1, cut to two decimals by the query
  int32_t validade = 0;                // prd_validade_balanca; 0 when the product has none
  std::optional<int32_t> setorCodigo;  // loc_id; none for a product without a location
  QString setorNome;                   // loc_nome; empty without a location
};

// The one row of scale and load settings, EMP_BALANCA_CONFIG, as the settings tab fills it.
struct ConfiguracaoBalanca {
  int32_t id = 0;    // BALCONFIG_ID
  QVariant dataCad;  // BALCONFIG_DTCAD: never written, kept to find the row again
  QString cargaModelo, balanca, portaSerial, baudRate, dataBits, parity, stopBits, handshaking, monitorar;
};

// A text column of the settings row: its name, its member and how many characters it holds.
struct ColunaConfiguracao {
  const char* nome;
  QString ConfiguracaoBalanca::*campo;
  int tamanho;
};
inline constexpr ColunaConfiguracao kColunasConfiguracao[] = {
    {"BALCONFIG_CARGA_MODELO", &ConfiguracaoBalanca::cargaModelo, 20},
    {"BALCONFIG_BALANCA", &ConfiguracaoBalanca::balanca, 20},
    {"BALCONFIG_PORTA_SERIAL", &ConfiguracaoBalanca::portaSerial, 5},
    {"BALCONFIG_BAUD_RATE", &ConfiguracaoBalanca::baudRate, 8},
    {"BALCONFIG_DATA_BITS", &ConfiguracaoBalanca::dataBits, 1},
    {"BALCONFIG_PARITY", &ConfiguracaoBalanca::parity, 10},
    {"BALCONFIG_STOP_BITS", &ConfiguracaoBalanca::stopBits, 5},
    {"BALCONFIG_HANDSHAKING", &ConfiguracaoBalanca::handshaking, 10},
    {"BALCONFIG_MONITORAR", &ConfiguracaoBalanca::monitorar, 1},
};

// The description search: the name begins with `texto`, letter case counting; inside `texto`, "%"
// matches any run of characters and "_" exactly one (so "%BOVINA" finds the word inside a name).
bool CasaDescricao(const QString& nome, const QString& texto);
