#pragma once

#include <QString>
#include <array>
#include <functional>
#include <unordered_map>
#include <vector>

#include "cargabal/ListaLinhas.h"
#include "cargabal/Modelos.h"
#include "cargabal/Notas.h"
#include "cargabal/Registro.h"
#include "cargabal/TVektoCargaBalItens.h"

namespace cargabal {

using TVektoCargaBalProgresso =
    std::function<void(const QString& Mensagem, int32_t ProgressoAtual, int32_t ProgressoTotal)>;

// What one run hands its writer: the items, the thirteen line lists, the version, the progress
// report, and the notes of every field that did not fit.
class Geracao {
 public:
  Geracao(TVektoCargaBalItens& produtos, TVektoCargaBalModelo modelo, int versao,
          const TVektoCargaBalProgresso& progresso, bool rastrearRegistros);

  TVektoCargaBalItens& Produtos;
  const TVektoCargaBalModelo Modelo;
  const int Versao;
  const int32_t N;  // the item count, read once at the start of the run

  ListaLinhas& lista(TipoArquivo tipo) { return m_listas[static_cast<size_t>(tipo)]; }
  // A run that saves binds every list with a file name to its file in `pasta` (ending in a
  // separator) before the writer starts, so the lines reach the disk while the writer runs.
  void gravarNaPasta(const QString& pasta);
  Registro registro() const { return Registro(m_rastrearRegistros, std::move(m_buffer)); }

  // Appends the record to the list of its kind (or to a writer's own list that ends up in that
  // file), for the item at `indice` (0-based). The second form applies the duplicate-line rule
  // and tells whether the line was added.
  void adicionar(TipoArquivo tipo, int indice, Registro&& registro);
  bool adicionarSemRepetir(TipoArquivo tipo, int indice, Registro&& registro);
  void adicionar(ListaLinhas& destino, TipoArquivo tipo, int indice, Registro&& registro);
  bool adicionarSemRepetir(ListaLinhas& destino, TipoArquivo tipo, int indice, Registro&& registro);

  // "Gerando produto %6.6d %s" for the item at `indice`, with (indice, N).
  void informarProduto(int indice);
  void informar(const QString& mensagem, int32_t atual, int32_t total);

  NotasTruncamento& notas() { return m_notas; }
  std::vector<RegistroRastreado>& registros() { return m_registros; }

 private:
  void registrar(TipoArquivo tipo, int indice, Registro& registro, const QString& linha);
  const QString& nomeCampo(const char* campo);

  std::array<ListaLinhas, kQuantidadeTiposArquivo> m_listas;
  const TVektoCargaBalProgresso& m_progresso;
  const bool m_rastrearRegistros;
  NotasTruncamento m_notas;
  std::vector<RegistroRastreado> m_registros;
  // Field names are literals: each is turned into text once, and every note shares that text.
  std::unordered_map<const char*, QString> m_nomesCampos;
  mutable QString m_buffer;  // the line buffer of the last appended record, for the next one
};

// "Gerando produto 000042 ALCATRA": the code in at least six digits, then the full description.
QString MensagemProduto(int32_t codigo, const QString& descricao);

}  // namespace cargabal
