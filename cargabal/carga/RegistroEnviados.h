#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "cargabal/modelo/Dinheiro.h"
#include "cargabal/modelo/Enumeracoes.h"
#include "cargabal/modelo/TVektoCargaBalItens.h"

namespace cargabal {

class TrocaCarga;

// What one product was last sent to the scales as: the values a shop product gives its load item.
struct ProdutoEnviado {
  int32_t Codigo = 0;
  QString Descricao;
  Dinheiro ValorVenda;
  int16_t Validade = 0;
  TVektoCargaBalTipoVenda Tipo = tpvPeso;
  int16_t ModeloEtiqueta = 0;
  int32_t SetorCodigo = 0;
  QString SetorDescricao;

  static ProdutoEnviado DoItem(const TVektoCargaBalItem& item);
  // Writes these values into the item; the item's other properties stay as they are.
  void PreencherItem(TVektoCargaBalItem& item) const;
  bool operator==(const ProdutoEnviado&) const = default;
};

// The record an output folder keeps of every product as it was last written into a load there: the
// scales keep a product until a later load changes it, so the record is the union of every load sent,
// each run updating only the products it wrote. It lives in the folder as ".cargabal-enviados" and is
// replaced together with the load (one more file of the same whole-load replacement), so that it never
// tells of a load the folder does not hold.
//
// File format (UTF-8, lines ending in LF): the line "cargabal enviados 1", a tab and the model's name
// (modToledoMGV5); one line per product, ordered by code, with eight fields separated by tabs: Codigo,
// Tipo (tpvPeso ...), ModeloEtiqueta, ValorVenda (exact decimal with a point, "39.90"), Validade,
// Setor.Codigo, Descricao, Setor.Descricao; then "fim", a tab and the number of products. In the two texts a
// backslash is written "\\", a tab "\t", a line feed "\n" and a carriage return "\r". A file that does not
// follow this (cut short, edited by hand) counts as no record.
class RegistroEnviados {
 public:
  static QString NomeArquivo();

  // The folder's record. Without a readable record file it is built from the load of `modelo` in the
  // folder, read back (the files named in `descartados` left out, as the runs into that folder leave
  // them out); with no readable load either, it is empty and every product counts as new. Files that are
  // not regular files of bounded size are refused (leitura::ECargaDanificada), never skipped.
  static RegistroEnviados Carregar(const QString& pasta, TVektoCargaBalModelo modelo,
                                   const QStringList& descartados = {});
  // The record file alone; none when the folder has no record file or it is damaged (a damaged one is told
  // through qWarning: standard error, and the window's log). Something under the record's name that is not
  // a regular file of bounded size is refused (leitura::ECargaDanificada naming it).
  static std::optional<RegistroEnviados> LerArquivo(const QString& caminho);
  static std::optional<RegistroEnviados> Interpretar(const QByteArray& conteudo);

  // The products written by a run replace their entries; the others stay.
  void Atualizar(const TVektoCargaBalItens& itens);
  void Atualizar(const ProdutoEnviado& produto);

  const ProdutoEnviado* Buscar(int32_t codigo) const;
  const std::vector<ProdutoEnviado>& Produtos() const { return m_produtos; }
  // Whether it came from the record file (false: built from a load, or empty).
  bool DoArquivo() const { return m_doArquivo; }

  QByteArray Serializar(TVektoCargaBalModelo modelo) const;

  // For a run into `pasta` (ending in a separator), under the folder's lock: the record updated with the
  // run's items is finished on the disk under a temporary name and handed to the load's replacement.
  // Nothing is done when `sempre` is false and the folder has no record file yet (a plain `gerar` into a
  // folder of its own leaves no record behind). Throws EErroGravacao.
  static void PrepararTroca(const QString& pasta, TVektoCargaBalModelo modelo, const QStringList& descartados,
                            const TVektoCargaBalItens& itens, bool sempre, TrocaCarga& troca);

 private:
  std::vector<ProdutoEnviado> m_produtos;  // ordered by code, one per code
  bool m_doArquivo = false;
};

}  // namespace cargabal
