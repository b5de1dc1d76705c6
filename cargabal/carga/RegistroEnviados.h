#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "cargabal/modelo/Dinheiro.h"
#include "cargabal/modelo/Enumeracoes.h"
#include "cargabal/modelo/TVektoCargaBalItens.h"

namespace cargabal {

class TrocaCarga;
class TVektoCargaBalItens;

// A file of the load a run wrote, as the record keeps it: a later run tells by it whether the folder
// still holds that load as it was written (the scale's software takes the files it imports).
struct ArquivoEnviado {
  QString Nome;
  qint64 Bytes = 0;
  QByteArray Sha256;  // hexadecimal, lower case

  // The file at `caminho`, kept under `nome`. Throws EErroGravacao when it cannot be read.
  static ArquivoEnviado Medir(const QString& caminho, const QString& nome);
  bool operator==(const ArquivoEnviado&) const = default;
};

// Which kind of load the folder holds, as the record tells: a full load (every product), a partial one
// (only what changed: "  Alterados", `exportar --alterados`), or unknown (a record of an older version).
enum class TipoCargaEnviada { Desconhecida, Completa, Parcial };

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
// follow this (cut short, edited by hand) counts as no record. After the model the header line may carry
// more tab-separated fields, each "chave=valor" (unknown ones are ignored, so that an older record still
// reads): "carga=completa" or "carga=parcial", and for a partial load one "arquivo=NOME:BYTES:SHA256" per
// file it wrote; "removidos=13,15" names the removed products already told. A record of another model than
// the one asked for is not trusted: every product counts as new (told through qWarning).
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
  // The same without the warning, for a caller that has already told of a damaged record.
  static std::optional<RegistroEnviados> LerSemAviso(const QString& caminho);
  static std::optional<RegistroEnviados> Interpretar(const QByteArray& conteudo);

  // The items of the partial load the folder holds as the last run that sent only what changed wrote
  // it (the scale's software has not taken it yet), read back; none when the folder's last load was a
  // full one or of another model, or when every file of it is gone or differs from what was written.
  // Throws leitura::ECargaDanificada, naming the folder, when part of it is still there as written and
  // part is not, or when it cannot be read.
  static std::unique_ptr<TVektoCargaBalItens> CargaParcialPendente(const QString& pasta,
                                                                   TVektoCargaBalModelo modelo);

  // The products written by a run replace their entries; the others stay.
  void Atualizar(const TVektoCargaBalItens& itens);
  void Atualizar(const ProdutoEnviado& produto);

  const ProdutoEnviado* Buscar(int32_t codigo) const;
  const std::vector<ProdutoEnviado>& Produtos() const { return m_produtos; }
  // Whether it came from the record file (false: built from a load, or empty).
  bool DoArquivo() const { return m_doArquivo; }
  // The model the record file names (none without one, or in a record without the name).
  std::optional<TVektoCargaBalModelo> Modelo() const { return m_modelo; }
  TipoCargaEnviada TipoCarga() const { return m_tipo; }
  const std::vector<ArquivoEnviado>& Arquivos() const { return m_arquivos; }
  // The products of the record gone from the shop's weighed products that a run has already told as
  // "removido" (ordered codes): they are not told again until they come back and go again.
  const std::vector<int32_t>& RemovidosAvisados() const { return m_removidosAvisados; }
  // For a run that told the removed products `removidos` (all of those the record holds that are gone):
  // the folder's record file is rewritten with them, under the folder's lock, when they differ from the
  // ones it keeps. Nothing is done in a folder without a record file of `modelo`. Throws EErroGravacao
  // and EPastaOcupada.
  static void GuardarRemovidosAvisados(const QString& pasta, TVektoCargaBalModelo modelo,
                                       std::vector<int32_t> removidos, std::chrono::milliseconds espera);

  QByteArray Serializar(TVektoCargaBalModelo modelo) const;

  // For a run into `pasta` (ending in a separator), under the folder's lock: the record updated with the
  // run's items is finished on the disk under a temporary name and handed to the load's replacement.
  // Nothing is done when `sempre` is false and the folder has no record file yet (a plain `gerar` into a
  // folder of its own leaves no record behind). The record tells the load's kind and, for a partial one,
  // its files (`arquivos`). With `historico`, the products whose values differ from the record's are put
  // in it ("produtos": código, antes (null for a new one), depois) with the count of the others
  // ("produtosIguais"). Throws EErroGravacao.
  static void PrepararTroca(const QString& pasta, TVektoCargaBalModelo modelo, const QStringList& descartados,
                            const TVektoCargaBalItens& itens, bool sempre, TrocaCarga& troca,
                            bool parcial = false, const std::vector<ArquivoEnviado>& arquivos = {},
                            QJsonObject* historico = nullptr);

 private:
  std::vector<ProdutoEnviado> m_produtos;  // ordered by code, one per code
  bool m_doArquivo = false;
  std::optional<TVektoCargaBalModelo> m_modelo;
  TipoCargaEnviada m_tipo = TipoCargaEnviada::Desconhecida;
  std::vector<ArquivoEnviado> m_arquivos;
  std::vector<int32_t> m_removidosAvisados;
};

}  // namespace cargabal
