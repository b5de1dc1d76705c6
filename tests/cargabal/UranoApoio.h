// Fixtures shared by the tests of the Urano, Urano S, Urano URF32 and Ramuza loads.

#pragma once

#include <QFileInfo>
#include <QTemporaryDir>
#include <map>

#include "cargabal/carga/TVektoCargaBal.h"
#include "cargabal/modelo/Dinheiro.h"
#include "tests/cargabal/Apoio.h"

namespace cargabal::teste {

inline Dinheiro Valor(const char* texto) {
  return *Dinheiro::lerTexto(QString::fromLatin1(texto));
}

// A text from a UTF-16 literal, so that control characters can be written as escapes.
inline QString Q(QStringView texto) {
  return texto.toString();
}

inline QString Brancos(int quantos) {
  return QString(quantos, u' ');
}

// The item every layout documents: code 42, ALCATRA at 39.90 the kilogram, five days.
inline TVektoCargaBalItem& Alcatra(TVektoCargaBal& bal, TVektoCargaBalTipoVenda tipo = tpvPeso) {
  TVektoCargaBalItem& item = bal.Produtos().New();
  item.Codigo = 42;
  item.Tipo = tipo;
  item.Descricao = QStringLiteral("ALCATRA");
  item.ValorVenda = Valor("39.90");
  item.Validade = 5;
  return item;
}

// Runs the load into a fresh folder and reads back every file written, by file name.
inline std::map<QString, QStringList> Gerar(TVektoCargaBal& bal) {
  QTemporaryDir pasta;
  bal.GerarArquivos(pasta.path());
  std::map<QString, QStringList> arquivos;
  for (const QString& caminho : bal.ArquivosGerados())
    arquivos[QFileInfo(caminho).fileName()] = LinhasArquivo(caminho);
  return arquivos;
}

// The records the writer builds for one kind of file, in order, without touching the disk.
inline QStringList Registros(TVektoCargaBal& bal, TipoArquivo tipo = TipoArquivo::Produtos) {
  QStringList linhas;
  for (const RegistroRastreado& r : bal.Simular(true).registros)
    if (r.tipo == tipo) linhas.append(r.linha);
  return linhas;
}

inline QStringList GerarLinhas(TVektoCargaBal& bal, const QString& arquivo) {
  return Gerar(bal)[arquivo];
}

}  // namespace cargabal::teste
