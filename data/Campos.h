#pragma once

#include <QDate>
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

// NULL of the field's kind, as the database driver binds it.
inline QVariant NuloDoTipo(TFieldType tipo) {
  switch (tipo) {
    case TFieldType::ftInteger:
      return QVariant(QMetaType::fromType<int>());
    case TFieldType::ftDate:
      return QVariant(QMetaType::fromType<QDate>());
    default:
      return QVariant(QMetaType::fromType<QString>());
  }
}

// A value that holds nothing: unset or NULL.
inline bool Nulo(const QVariant& valor) {
  return !valor.isValid() || valor.isNull();
}

enum class TParamType { ptInput };

// A query parameter; an invalid (unset) Value reaches the database as NULL.
struct TParam {
  QString Name;
  TFieldType DataType = TFieldType::ftInteger;
  TParamType ParamType = TParamType::ptInput;
  QVariant Value;
};
using TParams = std::vector<TParam>;
