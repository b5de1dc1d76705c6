#pragma once

#include <QString>
#include <array>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "cargabal/gravacao/ListaLinhas.h"
#include "cargabal/modelo/Modelos.h"
#include "cargabal/modelo/Notas.h"
#include "cargabal/modelo/TVektoCargaBalItens.h"
#include "cargabal/registro/Registro.h"

namespace cargabal {

using TVektoCargaBalProgresso =
    std::function<void(const QString& Mensagem, int32_t ProgressoAtual, int32_t ProgressoTotal)>;

// A run that only shows what the files would hold (the command line's check and preview): the records
// go to `receber` as they are made, with their notes, instead of being kept, and the lines are
// counted instead of kept (only the lists under the duplicate-line rule hold theirs, which the rule
// needs). `item` above 0 ends the run after that item (its records depend only on the items before
// it) and hands over only its records. Without `receber` no record is traced.
struct OpcoesSimulacao {
  std::function<void(RegistroRastreado&& registro, std::span<const NotaTruncamento> notas)> receber;
  int item = 0;
};

// What one run hands its writer: the items, the thirteen line lists, the version, the progress
// report, and the notes of every field that did not fit.
class ExecucaoCarga {
 public:
  ExecucaoCarga(TVektoCargaBalItens& produtos, TVektoCargaBalModelo modelo, int versao,
                const TVektoCargaBalProgresso& progresso, bool rastrearRegistros,
                const OpcoesSimulacao* simulacao = nullptr);

  TVektoCargaBalItens& Produtos;
  const TVektoCargaBalModelo Modelo;
  const int Versao;
  const int32_t N;  // the item count, read once at the start of the run (or the last item simulated)

  // The list of a kind, with every record appended so far in it.
  ListaLinhas& lista(TipoArquivo tipo) { return m_listas[static_cast<size_t>(tipo)]; }
  Registro registro() const { return Registro(m_rastrearRegistros, std::move(m_buffer)); }

  // Appends the record to the list of its kind, for the item at `indice` (0-based), with its notes;
  // the second form under the duplicate-line rule.
  void adicionar(TipoArquivo tipo, int indice, Registro&& registro);
  void adicionarSemRepetir(TipoArquivo tipo, int indice, Registro&& registro);
  // The duplicate-line rule, for a writer that needs to know whether the line was added.
  bool adicionouSemRepetir(TipoArquivo tipo, int indice, Registro&& registro);

  // "Gerando produto %6.6d %s" for the item at `indice`, with (indice, N). Every writer calls it once
  // it is done with the item.
  void informarProduto(int indice);
  void informar(const QString& mensagem, int32_t atual, int32_t total);

  NotasTruncamento& notas() { return m_notas; }
  std::vector<RegistroRastreado>& registros() { return m_registros; }
  // The records each kind's list has received (also those a simulation only counted).
  const std::array<qsizetype, kQuantidadeTiposArquivo>& registrosPorTipo() const {
    return m_registrosPorTipo;
  }

 private:
  // Adds the line to its list; the notes and fields are kept only if it was added.
  bool concluir(TipoArquivo tipo, int indice, Registro&& registro, bool semRepetir);
  void registrar(TipoArquivo tipo, int indice, std::vector<NotaCampo>& notas,
                 std::vector<CampoRegistro>& campos, const QString& linha);
  const QString& nomeCampo(const char* campo);

  std::array<ListaLinhas, kQuantidadeTiposArquivo> m_listas;
  const TVektoCargaBalProgresso m_progresso;  // a copy: the caller may change or drop its own
  const bool m_rastrearRegistros;
  NotasTruncamento m_notas;
  std::vector<RegistroRastreado> m_registros;
  const OpcoesSimulacao* m_simulacao;
  std::array<qsizetype, kQuantidadeTiposArquivo> m_registrosPorTipo{};
  // Field names are literals: each is turned into text once, and every note shares that text.
  std::unordered_map<const char*, QString> m_nomesCampos;
  mutable QString m_buffer;  // the line buffer of the last record completed, for the next one
};

// "Gerando produto 000042 ALCATRA": the code in at least six digits, then the full description.
QString MensagemProduto(int32_t codigo, const QString& descricao);

}  // namespace cargabal
