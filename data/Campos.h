#pragma once

#include <QString>
#include <QVariant>
#include <vector>

// Field and parameter declarations of the datasets, named after the dataset layer's own kinds.
enum class TFieldType {
  ftInteger,    // 32-bit integer
  ftString,     // text of at most Size characters
  ftFixedChar,  // fixed-length text of exactly Size characters (trailing blanks kept)
  ftFMTBcd,     // exact decimal with Size decimals: read as cargabal::Dinheiro
  ftDate,
};

struct TFieldDef {
  QString Name;
  TFieldType DataType = TFieldType::ftString;
  int Size = 0;  // characters for texts, decimals for ftFMTBcd
  bool Required = false;
  int Precision = 0;  // ftFMTBcd only
};
using TFieldDefs = std::vector<TFieldDef>;

enum class TParamType { ptInput };

// A query parameter; an invalid (unset) Value reaches the database as NULL.
struct TParam {
  QString Name;
  TFieldType DataType = TFieldType::ftInteger;
  TParamType ParamType = TParamType::ptInput;
  QVariant Value;
};
using TParams = std::vector<TParam>;
